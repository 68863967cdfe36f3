#pragma once

#include "framework/ConfigDict.h"

namespace zefo {

// The procedures of the task as the editor saves them.
class EditorProcedures {
public:
    virtual ~EditorProcedures() = default;
    virtual void Initialize() = 0;
    virtual void Initialize(const ConfigList& procedures) = 0;
    virtual ConfigList SaveStatus() = 0;
};

}  // namespace zefo
