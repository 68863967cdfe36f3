#!/bin/sh
# Draws every picture again and writes contact sheets to look at (default build/art).
set -e
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-"$here/../../build/art"}
res="$here/../../resources"
t="$res/SceneW4/Textures"
mkdir -p "$out"
"$here/build.sh"
cd "$here"
for script in robot stamps icons paper ui header gate particles scenery admin menu; do
    python3 "$script.py"
done
sheet="$here/contact_sheet"
"$sheet" --cell 160 --cols 8 --pivot --tint 4a7fe0 --overlay "$t/Robot/Pen" -o "$out/robot.png" "$t/Robot/Body"
"$sheet" --cell 160 --cols 8 --pivot --bg checker -o "$out/robot_pen.png" "$t/Robot/Pen"
"$sheet" --cell 100 --cols 10 --bg white -o "$out/icons.png" "$t/Controls/ActionIcons" \
    "$t/Controls/ActionIconRobotDrag.svg" "$t/Controls/SceneIcons"
"$sheet" --cell 44 --cols 16 --bg white -o "$out/icons_small.png" "$t/Controls/ActionIcons" "$t/Controls/SceneIcons"
"$sheet" --cell 100 --cols 9 --both --tint ff6b57 -o "$out/icons_tinted.png" \
    --filter ActionIcons_ "$t/Controls/ActionIcons"
"$sheet" --cell 100 --cols 9 --bg white -o "$out/rotate.png" "$t/Controls/LocalizedActionIconsRotate"
"$sheet" --cell 140 --cols 7 --both --tint 5cc46b -o "$out/stamps.png" "$t/Stamps"
"$sheet" --cell 220 --cols 7 --both --tint 4a7fe0 -o "$out/tiles.png" "$t/Tile"
"$sheet" --unit 100 --pivot -o "$out/markers.png" "$t/PushPin" "$t/FillColorIndicator" \
    "$t/Particles" "$t/Lines" "$res/SceneW4Admin/Textures"
"$sheet" --cell 300 --cols 1 -o "$out/paper.png" "$t/BackgroundPaper"
"$sheet" --unit 80 -o "$out/ui.png" "$t/Controls/Buttons" "$t/Controls/Pickers" "$t/Panels"
"$sheet" --cell 130 --cols 9 --pivot -o "$out/scenery.png" "$t/Coulisses"
python3 "$here/preview.py" "$out/preview.png"
m="$res/SceneTasksMenu/Textures"
"$sheet" --cell 240 --cols 4 --pivot -o "$out/menu_hats.png" "$m/TasksSet/Hats/Primary"
"$sheet" --unit 100 --both --tint ff665f -o "$out/menu_buttons.png" "$m/TasksSet/UnitLabel.svg" \
    "$m/Buttons" "$res/MainScreen/Textures/Buttons"
"$sheet" --cell 480 --cols 1 -o "$out/menu_background.png" "$m/Backgrounds"
python3 "$here/menu_preview.py" "$out"
echo "contact sheets in $out"
