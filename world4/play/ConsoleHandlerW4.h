#pragma once

#include "world4/play/ProcedureHandlerW4.h"

namespace zefo {

// The main program's panel: it shows 14 containers and is never lifted for editing.
class ConsoleHandlerW4 : public ProcedureHandlerW4 {
public:
    // Shows MAX_CONSOLE_SHOWN_CONTAINERS whatever the record says.
    void Initialize(const ConfigDict& initDict) override;
    CommandsContainerHandlerW4* CreateNewContainer() override;
    // Only stored: the console keeps its depth, buttons and highlight.
    void SetIsSelected(bool isSelected) override;
    // Every container goes, the panel becomes unlimited and the scroll is undone.
    void Clear();

protected:
    bool IsSubProcedure() const override { return false; }
};

}  // namespace zefo
