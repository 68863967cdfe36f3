/*
 * Walks a task's JSON and returns the first fault together with the key path that leads to it.
 * Check resets the state and runs CheckTask, which goes through the configuration, the play area,
 * the background paper and the action buttons. The checks report by throwing; Step guards keep the
 * shared _path at the place being checked and leave it standing when an exception passes, so that
 * Check can join it. The counts of robots, points and commands and the sets of resources already
 * found span the whole task. With null _resources the lookups are skipped.
 */
#include "world4/task/TaskValidator.h"

#include <exception>
#include <utility>

#include "framework/GameException.h"
#include "framework/IDictionaryExtension.h"
#include "framework/StringFormat.h"
#include "world4/task/ActionButtonRecord.h"
#include "world4/task/CommandRecord.h"
#include "world4/task/GameConfigW4.h"
#include "world4/task/ProcedureRecord.h"
#include "world4/task/SceneTaskResources.h"
#include "world4/task/TaskFile.h"
#include "world4/task/TaskFileValues.h"

namespace zefo {

namespace tfv = TaskFileValues;

namespace {

constexpr std::string_view PATH_SEPARATOR = " › ";
// Both ends of these ranges are allowed values.
constexpr std::int64_t MIN_WIDTH = 1;
constexpr std::int64_t MAX_WIDTH = 5;
constexpr std::int64_t MIN_STAMP = 1;
constexpr std::int64_t MAX_STAMP = 7;

bool EndsWith(std::string_view text, std::string_view suffix) {
    // The size test comes first: for a shorter text the subtraction would wrap around and substr
    // would throw.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The builders tell these nodes apart by their templates.
bool IsTemplate(const ConfigDict& node, std::string_view suffix) {
    // Either key is enough, so a node also counts when only its prefab-admin-reference matches. A
    // value that is no string is passed over.
    for (const std::string_view key : {"prefab-reference", "prefab-admin-reference"}) {
        const ConfigDict* value = tfv::Find(node, key);
        if (value != nullptr && value->is_string() &&
            EndsWith(value->get_ref<const std::string&>(), suffix)) {
            return true;
        }
    }
    return false;
}

// Only the end of the path is compared, so the scene folder in front doesn't matter:
// "SceneW4/Prefabs/Robot/Primary" is a robot. The leading slash makes the match start at a whole
// folder name.
bool IsRobot(const ConfigDict& node) {
    return IsTemplate(node, "/Prefabs/Robot/Primary");
}
bool IsCoulisse(const ConfigDict& node) {
    return IsTemplate(node, "/Prefabs/Coulisse/Primary");
}
bool IsLine(const ConfigDict& node) {
    return IsTemplate(node, "/Prefabs/LineDrawing/Primary");
}
bool IsStamp(const ConfigDict& node) {
    return IsTemplate(node, "/Prefabs/StampDrawing/Primary");
}

// The third item gives [2], or [2] "Lamp" when its name is Lamp.
std::string IndexSegment(std::size_t index, const ConfigDict& node) {
    std::string segment = "[" + std::to_string(index) + "]";
    const ConfigDict* name = tfv::Find(node, "name");
    if (name != nullptr && name->is_string()) {
        // Quoted and cut as in any message.
        segment += " " + ToJsonExcerpt(*name, 40);
    }
    return segment;
}

// Takes no key path, because Check reads that from _path.
[[noreturn]] void Refuse(const std::string& message) {
    throw GameException(message);
}

}  // namespace

// A key, or an index into a list whose text (it quotes the item's name) is made only when a
// check fails: while the list is still there, as the throw passes.
class TaskValidator::Step final {
public:
    // The number of exceptions in flight is noted now, so the destructor can tell a normal exit
    // from unwinding even if the step was made while another exception was passing.
    Step(TaskValidator& validator, std::string key)
        : _path(validator._path), _at(_path.size()), _exceptions(std::uncaught_exceptions()) {
        _path.push_back({std::move(key), nullptr, 0});
    }
    // Only the address of the item is kept, so the item must outlive the step and stay where it
    // is; a temporary would dangle.
    Step(TaskValidator& validator, std::size_t index, const ConfigDict& item)
        : _path(validator._path), _at(_path.size()), _exceptions(std::uncaught_exceptions()) {
        _path.push_back({{}, &item, index});
    }
    // A copy would remove a second segment from the path on a normal exit.
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;
    ~Step() {
        // Equal counts mean the scope ended normally. Steps end in reverse order, so the last
        // segment is then this step's own. Otherwise the segment stays for Check to read.
        if (std::uncaught_exceptions() == _exceptions) {
            _path.pop_back();
            return;
        }
        // Inner steps have kept their segments too.
        Segment& segment = _path[_at];
        if (segment.item != nullptr) {
            // An exception that escaped a destructor would end the program, so when the name can't
            // be turned into text the bare index is used.
            try {
                segment.text = IndexSegment(segment.index, *segment.item);
            } catch (...) {
                segment.text = "[" + std::to_string(segment.index) + "]";
            }
            // The text now stands for the item, so the path no longer depends on the list.
            segment.item = nullptr;
        }
    }

private:
    std::vector<Segment>& _path;
    // An index rather than a reference, since the vector may move its segments as it grows.
    std::size_t _at;
    int _exceptions;
};

std::optional<TaskRefusal> TaskValidator::Check(const ConfigDict& task, std::string_view file) {
    // A refusal leaves its segments in _path, so without this reset a second Check would report
    // the old path in front of the new one. The sets are emptied as well, so each task asks for
    // its resources afresh.
    _path.clear();
    _foundTemplates.clear();
    _foundSprites.clear();
    _robots = 0;
    _points = 0;
    _commands = 0;
    // Anything derived from std::exception becomes a refusal, including what the record readers
    // throw; other thrown types pass through.
    try {
        CheckTask(task);
        return std::nullopt;
    } catch (const std::exception& error) {
        TaskRefusal refusal;
        refusal.file = std::string(file);
        // All steps have ended by now, each leaving its segment as text, the outermost first.
        for (const Segment& part : _path) {
            const std::string& segment = part.text;
            // An index joins the key before it directly: game-config, procedures and [1] become
            // "game-config › procedures[1]". Calling front() needs a non-empty segment, so a step
            // must not be given an empty key.
            if (!refusal.keyPath.empty() && segment.front() != '[') {
                refusal.keyPath += PATH_SEPARATOR;
            }
            refusal.keyPath += segment;
        }
        refusal.reason = error.what();
        return refusal;
    }
}

void TaskValidator::CheckTask(const ConfigDict& task) {
    if (!task.is_object()) {
        Refuse(FormatMessage("the file must hold a JSON object, found ({0})",
                             {ToJsonExcerpt(task, 40)}));
    }
    // Presence and kind of all four records are settled before a step is opened. A missing record
    // is thus reported without a key path, and the Find results dereferenced further down can't be
    // null.
    for (const std::string_view key : {TaskFile::SCALABLE_AREA, TaskFile::BACKGROUND_PAPER,
                                       TaskFile::GAME_CONFIG, TaskFile::ACTION_BUTTONS}) {
        tfv::RequireKey(task, key);
        if (!tfv::Find(task, key)->is_object()) {
            tfv::ThrowWrongKind(key, "dictionary", *tfv::Find(task, key));
        }
    }
    {
        // Each record has a block of its own so that its step ends, and its segment goes, before
        // the next record starts.
        Step step(*this, std::string(TaskFile::GAME_CONFIG));
        CheckGameConfig(*tfv::Find(task, TaskFile::GAME_CONFIG));
    }
    {
        Step step(*this, std::string(TaskFile::SCALABLE_AREA));
        // The general rules cover the whole tree first, then the play area's own rules are applied
        // to nodes whose common keys have already passed.
        CheckNode(*tfv::Find(task, TaskFile::SCALABLE_AREA), 0);
        CheckScalableArea(*tfv::Find(task, TaskFile::SCALABLE_AREA));
    }
    {
        Step step(*this, std::string(TaskFile::BACKGROUND_PAPER));
        CheckNode(*tfv::Find(task, TaskFile::BACKGROUND_PAPER), 0);
    }
    {
        Step step(*this, std::string(TaskFile::ACTION_BUTTONS));
        CheckActionButtons(*tfv::Find(task, TaskFile::ACTION_BUTTONS));
    }
}

const ConfigDict& TaskValidator::Children(const ConfigDict& node) {
    // A shared empty list lets the result be a reference even for a node without children.
    static const ConfigDict NONE = ConfigDict::array();
    const ConfigDict* children = tfv::Find(node, "children");
    if (children == nullptr || children->is_null()) {
        return NONE;
    }
    if (!children->is_array()) {
        tfv::ThrowWrongKind("children", "list or null", *children);
    }
    // Once this loop is through, the items are known to be dictionaries, and callers rely on that.
    // The steps are opened only for a faulty item, just before the throw that needs them in the
    // path.
    for (std::size_t i = 0; i < children->size(); ++i) {
        if (!(*children)[i].is_object()) {
            Step step(*this, "children");
            Step index(*this, i, (*children)[i]);
            tfv::ThrowWrongKind("children", "dictionary", (*children)[i]);
        }
    }
    return *children;
}

void TaskValidator::CheckNode(const ConfigDict& node, int depth, bool withChildren) {
    // The root has depth 0, so MAX_NODE_DEPTH levels are allowed below it. Testing before anything
    // else also bounds the recursion for a deeply nested file.
    if (depth > MAX_NODE_DEPTH) {
        Refuse(FormatMessage("nodes are nested too deep: the limit is {0}, found {1}",
                             {std::to_string(MAX_NODE_DEPTH), std::to_string(depth)}));
    }
    const std::string* prefab = IDictionaryExtension::GetTextOrNull(node, "prefab-reference");
    const std::string* admin = IDictionaryExtension::GetTextOrNull(node, "prefab-admin-reference");
    // With neither template the node must name a class: cls is required even when there are no
    // resources to look it up in. A node with a template isn't asked for cls here.
    if (!prefab && !admin) {
        const std::string cls = tfv::ReadText(node, "cls");
        if (_resources != nullptr) {
            if (const auto problem = _resources->ClassProblem(cls, false)) {
                Refuse(FormatMessage("value under key (cls): {0}", {*problem}));
            }
        }
    } else if (!prefab) {
        Refuse(
            "the node has only an editor template (prefab-admin-reference); the play scene "
            "needs one under key (prefab-reference)");
    }
    if (prefab) {
        CheckTemplate(*prefab);
    }
    if (admin) {
        CheckTemplate(*admin);
    }
    // A position may leave out z, while a scale or rotation that is present must have it.
    CheckVector(node, "local-position", true);
    CheckVector(node, "local-scale", false);
    CheckVector(node, "local-rotation", false);
    // The results of this and the next call are dropped; they are made for what they throw on a
    // value of the wrong kind.
    IDictionaryExtension::GetOrNull<std::optional<bool>>(node, "flip-horizontal");
    IDictionaryExtension::GetTextOrNull(node, "name");
    const ConfigDict& handlers = IDictionaryExtension::GetListOrEmpty(node, "handlers");
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        // Null entries are allowed and still count, so the index in a message is the position in
        // the file.
        if (handlers[i].is_null()) {
            continue;
        }
        Step step(*this, "handlers");
        Step index(*this, i, handlers[i]);
        const std::string cls = tfv::ReadText(handlers[i], "cls");
        if (_resources != nullptr) {
            if (const auto problem = _resources->ClassProblem(cls, true)) {
                Refuse(FormatMessage("value under key (cls): {0}", {*problem}));
            }
        }
    }
    // A caller that passes false has to check the children itself, as CheckActionButtons does.
    if (!withChildren) {
        return;
    }
    const ConfigDict& children = Children(node);
    for (std::size_t i = 0; i < children.size(); ++i) {
        // The key must be opened before the index, because the path is joined in the order of
        // opening.
        Step step(*this, "children");
        Step index(*this, i, children[i]);
        CheckNode(children[i], depth + 1);
    }
}

void TaskValidator::CheckVector(const ConfigDict& node, std::string_view key, bool zOptional) {
    const ConfigDict* vector = tfv::Find(node, key);
    // Null counts as absent, so the vector may be left out either way.
    if (vector == nullptr || vector->is_null()) {
        return;
    }
    if (!vector->is_object()) {
        tfv::ThrowWrongKind(key, "dictionary", *vector);
    }
    // Faults from here on concern a single component, whose message names only x, y or z; the path
    // supplies which vector it belongs to.
    Step step(*this, std::string(key));
    tfv::ReadFloat(*vector, "x");
    tfv::ReadFloat(*vector, "y");
    if (zOptional) {
        tfv::ReadFloat(*vector, "z", 0.0f);
    } else {
        tfv::ReadFloat(*vector, "z");
    }
}

void TaskValidator::CheckScalableArea(const ConfigDict& area) {
    const ConfigDict& parts = Children(area);
    const ConfigDict* tiles = nullptr;
    const ConfigDict* visualTiles = nullptr;
    const ConfigDict* drawings = nullptr;
    for (const ConfigDict& part : parts) {
        // A part without a name reads as empty and matches none of the three names below.
        const std::string name = tfv::ReadText(part, "name", "");
        // The address of the pointer to fill, or null for a part under another name, which is
        // allowed and skipped.
        const ConfigDict** slot = name == "Tiles"               ? &tiles
                                  : name == "VisualTiles"       ? &visualTiles
                                  : name == "DrawingsContainer" ? &drawings
                                                                : nullptr;
        if (slot == nullptr) {
            continue;
        }
        // The first node of a name fills the slot, so a second one finds it taken.
        if (*slot != nullptr) {
            Refuse(FormatMessage("the play area holds two nodes named ({0})", {name}));
        }
        *slot = &part;
    }
    // Tested after the loop because the three nodes may come in any order. From here on all three
    // pointers can be dereferenced.
    for (const auto& [node, name] :
         {std::pair{tiles, "Tiles"}, std::pair{visualTiles, "VisualTiles"},
          std::pair{drawings, "DrawingsContainer"}}) {
        if (node == nullptr) {
            Refuse(FormatMessage(
                "the play area needs a node named ({0}) among its children, found none", {name}));
        }
    }

    // Applies one check to each child of a holder, after testing their number against the limit.
    // The holder's name is followed directly by the index, so a fault in an unnamed fourth tile is
    // placed at "scalable-area › Tiles[3]".
    const auto walk = [this](const ConfigDict& holder, const char* name, std::size_t limit,
                             const char* what, void (TaskValidator::*check)(const ConfigDict&)) {
        Step step(*this, name);
        const ConfigDict& children = Children(holder);
        tfv::CheckCount("children", what, children.size(), limit);
        for (std::size_t i = 0; i < children.size(); ++i) {
            Step index(*this, i, children[i]);
            (this->*check)(children[i]);
        }
    };
    walk(*tiles, "Tiles", MAX_TILES, "grid tiles", &TaskValidator::CheckTile);
    walk(*visualTiles, "VisualTiles", MAX_VISUAL_TILES, "visual tiles",
         &TaskValidator::CheckVisualTile);
    walk(*drawings, "DrawingsContainer", MAX_DRAWINGS, "drawings", &TaskValidator::CheckDrawing);
    // CheckTile does the counting, so this test must follow the walk over Tiles.
    if (_robots == 0) {
        Refuse("the task has no robot: one tile of its play area must carry it");
    }
}

void TaskValidator::CheckGridPosition(const ConfigDict& tile) {
    const ConfigDict* position = tfv::Find(tile, "grid-position");
    if (position == nullptr || position->is_null()) {
        return;
    }
    if (!position->is_object()) {
        tfv::ThrowWrongKind("grid-position", "dictionary", *position);
    }
    Step step(*this, "grid-position");
    // A position that is present needs both keys, each from 0 to MAX_GRID_INDEX inclusive.
    for (const char* key : {"row", "column"}) {
        tfv::ReadIntInRange(*position, key, {0, MAX_GRID_INDEX});
    }
}

void TaskValidator::CheckTile(const ConfigDict& tile) {
    // Robots are counted only among a tile's children. Without this test, a tile that is itself a
    // robot would go uncounted, and the task would be refused for having none or pass if another
    // tile carried one.
    if (IsRobot(tile)) {
        Refuse("a grid tile uses the robot's template; the robot belongs under a tile");
    }
    CheckGridPosition(tile);
    IDictionaryExtension::GetOrNull<std::optional<bool>>(tile, "is-visible");
    const ConfigDict& children = Children(tile);
    for (std::size_t i = 0; i < children.size(); ++i) {
        Step step(*this, "children");
        Step index(*this, i, children[i]);
        const ConfigDict& child = children[i];
        if (IsRobot(child)) {
            // The count runs over all tiles, so a second robot is caught under the same tile or
            // another, and the path leads to that second one.
            ++_robots;
            if (_robots > 1) {
                Refuse("the task has a second robot; only one tile may carry it");
            }
            tfv::ReadBool(child, "draggable", false);
        } else if (IsCoulisse(child)) {
            const ConfigDict* sprite = tfv::Find(child, "coulisse-sprite-reference");
            if (sprite == nullptr || !sprite->is_string()) {
                // Throws when the key is missing. If it returns, the key is there with a value
                // that is no string, so the pointer dereferenced next isn't null.
                tfv::RequireKey(child, "coulisse-sprite-reference");
                tfv::ThrowWrongKind("coulisse-sprite-reference", "string", *sprite);
            }
            CheckSprite(sprite->get<std::string>());
        }
    }
}

void TaskValidator::CheckVisualTile(const ConfigDict& tile) {
    CheckGridPosition(tile);
    IDictionaryExtension::GetOrNull<std::optional<bool>>(tile, "is-visible");
    // Here the sprite may be left out, unlike that of a coulisse.
    if (const std::string* sprite = IDictionaryExtension::GetTextOrNull(tile, "sprite-reference")) {
        CheckSprite(*sprite);
    }
}

void TaskValidator::CheckDrawing(const ConfigDict& drawing) {
    // These four keys are required whatever the drawing's template; the branches below add what a
    // line or a stamp needs.
    tfv::ReadBool(drawing, "under-tiles");
    tfv::ReadInt(drawing, "sorting-order");
    tfv::ReadIntInRange(drawing, "width", {MIN_WIDTH, MAX_WIDTH});
    tfv::ReadColor(drawing, "color");
    if (IsLine(drawing)) {
        tfv::ReadBool(drawing, "sharp-line");
        tfv::ReadBool(drawing, "sharp-line-loop");
        tfv::ReadBool(drawing, "is-line-visible");
        // The filling colour is required only when has-filling is true; otherwise the key isn't
        // read.
        if (tfv::ReadBool(drawing, "has-filling", false)) {
            tfv::ReadColor(drawing, "filling-color");
        }
        static const ConfigDict NO_POINTS = ConfigDict::array();
        const ConfigDict* pointList = tfv::Find(drawing, "points");
        if (pointList != nullptr && !pointList->is_null() && !pointList->is_array()) {
            tfv::ThrowWrongKind("points", "list or null", *pointList);
        }
        // A missing or null list counts as a line without points. The empty list is static, so the
        // reference stays valid.
        const ConfigDict& points =
            pointList == nullptr || pointList->is_null() ? NO_POINTS : *pointList;
        tfv::CheckCount("points", "points", points.size(), MAX_LINE_POINTS);
        // Each line has its own limit, and the sum over all lines has another: three lines of 40
        // points count as 120 here.
        _points += points.size();
        tfv::CheckCount("points", "points in all lines of the task", _points, MAX_POINTS);
        // Opened after the count checks, whose messages name the key themselves. It stays open for
        // the whole loop while the index step is renewed for each point.
        Step step(*this, "points");
        for (std::size_t i = 0; i < points.size(); ++i) {
            Step index(*this, i, points[i]);
            if (!points[i].is_object()) {
                tfv::ThrowWrongKind("points", "point", points[i]);
            }
            tfv::ReadFloat(points[i], "x");
            tfv::ReadFloat(points[i], "y");
        }
    } else if (IsStamp(drawing)) {
        // An absent stamp-reference counts as 1, while 0 and 8 are refused.
        tfv::ReadIntInRange(drawing, "stamp-reference", {MIN_STAMP, MAX_STAMP}, 1);
    }
}

void TaskValidator::CheckGameConfig(const ConfigDict& gameConfig) {
    // Each record on its own first, so a fault is named where it is; then the whole
    // configuration as GameConfigW4 reads it (procedures given twice, calls in a cycle).
    tfv::RequireKey(gameConfig, "procedures");
    const ConfigDict& procedures = IDictionaryExtension::GetListOrEmpty(gameConfig, "procedures");
    // The number of procedures is held to the same limit as the number of action buttons.
    tfv::CheckCount("procedures", "procedures", procedures.size(), MAX_BUTTONS);
    for (std::size_t p = 0; p < procedures.size(); ++p) {
        Step step(*this, "procedures");
        Step index(*this, p, procedures[p]);
        const ConfigDict& procedure = procedures[p];
        if (!procedure.is_object()) {
            tfv::ThrowWrongKind("procedures", "dictionary", procedure);
        }
        const ConfigDict& containers =
            IDictionaryExtension::GetListOrEmpty(procedure, "containers");
        for (std::size_t c = 0; c < containers.size(); ++c) {
            Step containersStep(*this, "containers");
            Step containerIndex(*this, c, containers[c]);
            if (!containers[c].is_array()) {
                tfv::ThrowWrongKind("containers", "list of command lists", containers[c]);
            }
            for (std::size_t k = 0; k < containers[c].size(); ++k) {
                // There is no key between the two indexes, so the third command of the first list
                // is placed at "containers[0][2]".
                Step commandIndex(*this, k, containers[c][k]);
                CheckCommand(containers[c][k]);
            }
        }
        // Read for what it throws, and only after the commands, so that a fault in one of them is
        // reported at the command rather than at the procedure.
        ProcedureRecord::Read(procedure);
    }
    // The inner steps have ended, so a fault found here is placed at the configuration as a whole.
    GameConfigW4::Validate(gameConfig);
}

void TaskValidator::CheckCommand(const ConfigDict& command) {
    if (!command.is_object()) {
        tfv::ThrowWrongKind("containers", "command dictionary", command);
    }
    // Counted across all procedures and before the command is read, so the first one over the
    // limit is refused without looking at its contents.
    ++_commands;
    tfv::CheckCount("containers", "commands in all procedures of the task", _commands,
                    MAX_COMMANDS);
    const CommandRecord record = CommandRecord::Read(command);
    // A rotation is done once its record has been read; the icon rules below are for the other
    // commands.
    if (record.IsRotation()) {
        return;
    }
    // The pointer is used without a null test, so this relies on CommandRecord::Read refusing a
    // command other than a rotation that has no icon-reference.
    const ConfigDict* icon = tfv::Find(command, "icon-reference");
    if (!icon->is_string() || record.iconReference.empty()) {
        tfv::ThrowWrongKind("icon-reference", "sprite reference", *icon);
    }
    {
        // The reason comes from the resource lookup as it is, so the key it concerns is put into
        // the path.
        Step step(*this, "icon-reference");
        CheckSprite(record.iconReference);
    }
    if (record.HasParameter()) {
        Step step(*this, "icon-param-reference");
        CheckSprite(record.iconParamReference);
    }
}

void TaskValidator::CheckActionButtons(const ConfigDict& actionButtons) {
    // The holder is built without its buttons, which are built one by one.
    CheckNode(actionButtons, 0, false);
    const ConfigDict& buttons = Children(actionButtons);
    tfv::CheckCount("children", "action buttons", buttons.size(), MAX_BUTTONS);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Step step(*this, "children");
        Step index(*this, i, buttons[i]);
        // The result is dropped. A button goes by the rules of its own record here, not by those
        // of CheckNode.
        ActionButtonRecord::Read(buttons[i]);
    }
}

void TaskValidator::CheckTemplate(const std::string& templatePath) {
    // Only successes are remembered, since a problem ends the whole check. A hundred tiles with
    // the same template thus cause a single lookup.
    if (_resources == nullptr || _foundTemplates.contains(templatePath)) {
        return;
    }
    if (const auto problem = _resources->TemplateProblem(templatePath)) {
        Refuse(*problem);
    }
    _foundTemplates.insert(templatePath);
}

void TaskValidator::CheckSprite(const std::string& spriteReference) {
    // Works as for templates, but with a set of its own, so a template path that passed never
    // counts as a sprite found.
    if (_resources == nullptr || _foundSprites.contains(spriteReference)) {
        return;
    }
    if (const auto problem = _resources->SpriteProblem(spriteReference)) {
        Refuse(*problem);
    }
    _foundSprites.insert(spriteReference);
}

std::optional<TaskRefusal> ValidateTask(const ConfigDict& task, std::string_view file) {
    // The validator gets only a pointer, so the resources are a local that outlives it. Lookups go
    // through the shared managers here, whereas TaskFile::Validate does without them.
    SceneTaskResources resources;
    return TaskValidator(&resources).Check(task, file);
}

}  // namespace zefo
