#pragma once

// The program's types that play code reads and writes, in one include.
#include "world4/logic/EnumNames.h"

#include "world4/logic/ActionDragRobotPlannedCommand.h"
#include "world4/logic/ActionEnum.h"
#include "world4/logic/ActionPlannedCommand.h"
#include "world4/logic/ActionSetFillPlannedCommand.h"
#include "world4/logic/ActionSetPenColorPlannedCommand.h"
#include "world4/logic/ActionSetPenWidthPlannedCommand.h"
#include "world4/logic/ActionSetStampPlannedCommand.h"
#include "world4/logic/CommandCast.h"
#include "world4/logic/HistoryUndoPlannedCommand.h"
#include "world4/logic/PlannedCommand.h"
#include "world4/logic/ProcedureNameEnum.h"
#include "world4/logic/ProcedurePlannedCommand.h"
#include "world4/logic/RobotHeadingEnum.h"
