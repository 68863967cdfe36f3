#pragma once

// The program's types as play code sees them. world4/logic/EnumNames.h and framework/EnumText.h
// both declare the concept zefo::NamedEnum, so no translation unit can see both, yet every play
// class needs the program's enumerations next to framework headers. Until one of them is renamed,
// play code (and its tests) takes world4/logic headers only through this one, which gives the
// program's concept another name. Nothing in play names either concept, so the shim can go
// without other changes.
// clang-format off
#define NamedEnum ProgramNamedEnum
#include "world4/logic/EnumNames.h"
#undef NamedEnum
// clang-format on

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
