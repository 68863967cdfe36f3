/*
 * Builds the task file's record from values already read out of the editor: it nests the three
 * lists in named containers under one scaled area and joins the editor's entries to the settings.
 */
#include "world4/editor/EditorTaskRecord.h"

#include "engine/resources/JsonFile.h"
#include "framework/ConfigWrite.h"
#include "world4/task/TaskFile.h"

namespace zefo {

ConfigDict EditorTaskRecord::Compose() const {
    const auto container = [](const char* name, const ConfigList& children) {
        return ConfigDict{
            {"cls", "game-object"}, {"name", name}, {"children", ConfigDict(children)}};
    };
    const float scale = playgroundScale;
    ConfigDict area{{"cls", "game-object"},
                    {"name", "ScalableArea"},
                    {"local-scale", ConfigWrite::Vector({scale, scale, scale})},
                    {"children", ConfigDict(ConfigList{container("Tiles", tiles),
                                                       container("VisualTiles", cells),
                                                       container("DrawingsContainer", drawings)})}};
    // Compose is const, so the entries go into a copy and the record stays as it was read.
    ConfigDict config = gameConfig;
    entries.AddTo(config);
    return TaskFile::Compose(std::move(area), backgroundPaper, std::move(config), actionButtons);
}

}  // namespace zefo
