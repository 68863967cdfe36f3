#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "framework/ConfigDict.h"
#include "world4/task/TaskRefusal.h"
#include "world4/task/TaskResources.h"

namespace zefo {

// Checks a whole task before anything is built from it, with the checks the building makes
// (the same record readers where there are some), so a refused task never leaves a half-built
// scene: the four records, every node of the play area (tiles, the robot, scenery, visual
// tiles, drawing templates), the paper, the configuration with its procedures and commands,
// and the action buttons; the templates and sprites they name; and the limits on how much a
// task can make the game build.
class TaskValidator final {
public:
    // The editor's largest grid is 100 x 100 cells, with a tile at each corner.
    static constexpr std::int64_t MAX_GRID_INDEX = 101;
    static constexpr std::size_t MAX_TILES = 101 * 101;
    static constexpr std::size_t MAX_VISUAL_TILES = 100 * 100;
    static constexpr std::size_t MAX_DRAWINGS = 1000;
    // Each point of a line is a renderer of its own.
    static constexpr std::size_t MAX_LINE_POINTS = 1000;
    static constexpr std::size_t MAX_POINTS = 20000;
    static constexpr std::size_t MAX_COMMANDS = 1000;
    static constexpr std::size_t MAX_BUTTONS = 64;
    // Nodes inside each other below the play area; the file's own nesting is bounded on reading.
    static constexpr int MAX_NODE_DEPTH = 12;

    // Without resources the templates and sprites are not looked up (tools that have none).
    explicit TaskValidator(TaskResources* resources) : _resources(resources) {}

    // No value when the task can be built; otherwise the first fault. `file` is the task's
    // path relative to the data folder, for the message.
    std::optional<TaskRefusal> Check(const ConfigDict& task, std::string_view file);

private:
    void CheckTask(const ConfigDict& task);
    // withChildren false: the node alone, as a holder whose children are built one by one.
    void CheckNode(const ConfigDict& node, int depth, bool withChildren = true);
    void CheckVector(const ConfigDict& node, std::string_view key, bool zOptional);
    void CheckScalableArea(const ConfigDict& area);
    void CheckTile(const ConfigDict& tile);
    void CheckGridPosition(const ConfigDict& tile);
    void CheckVisualTile(const ConfigDict& tile);
    void CheckDrawing(const ConfigDict& drawing);
    void CheckGameConfig(const ConfigDict& gameConfig);
    void CheckCommand(const ConfigDict& command);
    void CheckActionButtons(const ConfigDict& actionButtons);
    void CheckTemplate(const std::string& templatePath);
    void CheckSprite(const std::string& spriteReference);
    // The node's children (an empty list when it has none), checked to be a list of
    // dictionaries; read in place, as the task can be large.
    const ConfigDict& Children(const ConfigDict& node);

    // Path of the check under way; left as it is when a check throws, so the catch can name it.
    class Step;
    // A key, or (item set) an index into a list whose text is not made yet.
    struct Segment {
        std::string text;
        const ConfigDict* item;
        std::size_t index;
    };

    TaskResources* _resources;
    std::vector<Segment> _path;
    // Looked up once per check: a task names the same few for each of its many tiles.
    std::unordered_set<std::string> _foundTemplates;
    std::unordered_set<std::string> _foundSprites;
    std::size_t _robots = 0;
    std::size_t _points = 0;
    std::size_t _commands = 0;
};

// The task checked against the templates and sprites of the running scene: the play scene
// calls it before it builds a task, the editor before it saves one.
std::optional<TaskRefusal> ValidateTask(const ConfigDict& task, std::string_view file);

}  // namespace zefo
