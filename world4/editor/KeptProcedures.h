#pragma once

#include "framework/ConfigDict.h"
#include "world4/editor/EditorProcedures.h"

namespace zefo {

// Keeps the procedure records a task brought and saves them unchanged.
class KeptProcedures final : public EditorProcedures {
public:
    void Initialize() override { _procedures.clear(); }
    void Initialize(const ConfigList& procedures) override { _procedures = procedures; }
    ConfigList SaveStatus() override { return _procedures; }

private:
    ConfigList _procedures;
};

}  // namespace zefo
