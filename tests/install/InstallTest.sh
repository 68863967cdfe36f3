#!/usr/bin/env bash
# Installs the built game into a temporary DESTDIR and runs it from there as a user would: from
# another folder, with a home of its own. Usage: InstallTest.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1"
source="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

dest="$work/dest"
DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null
root="$dest/usr"
id=org.zefo.Zefo
for file in bin/zefo share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/256x256/apps/$id.png \
    share/man/man6/zefo.6 share/zefo/resources/Scenes/MainScreen.json \
    share/zefo/data/FilesStructure/Structure.json share/zefo/data/world4/unitA/01.json \
    share/zefo/data/Localization/text_en-gb.json; do
    [[ -f "$root/$file" ]] || fail "not installed: $file"
done
[[ -x "$root/bin/zefo" ]] || fail "bin/zefo is not executable"
file "$root/share/icons/hicolor/256x256/apps/$id.png" | grep -q "256 x 256" ||
    fail "the PNG icon is not 256 px"
grep -q "^Icon=$id$" "$root/share/applications/$id.desktop" || fail "the desktop entry's icon"
grep -q "<id>$id</id>" "$root/share/metainfo/$id.metainfo.xml" || fail "the metadata's id"
grep -q '@PROJECT_VERSION@' "$root/share/metainfo/$id.metainfo.xml" "$root/share/man/man6/zefo.6" &&
    fail "the version was not filled in"
desktop-file-validate "$root/share/applications/$id.desktop"
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" >/dev/null ||
    appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml"

# The installed tree as it was installed; the game must never write into it.
snapshot() { (cd "$dest" && find . -type f -print0 | sort -z | xargs -0 sha256sum); }
snapshot >"$work/installed.sum"

# Started from a folder of its own that holds a "data" folder: the installed content is used.
elsewhere="$work/elsewhere"
mkdir -p "$elsewhere/data" "$work/home"
cd "$elsewhere"
export HOME="$work/home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_PICTURES_DIR
zefo="$root/bin/zefo"

"$zefo" --headless --scene MainScreen --frames 5 --screenshot main.png >/dev/null 2>"$work/main.log" ||
    fail "the main screen: $(cat "$work/main.log")"
file main.png | grep -q "PNG image data, 1280 x 800" || fail "no main screen picture"

"$zefo" --headless --scene World4 --task world4/unitE/01.json --lang en-gb --seed 1 \
    --script "$source/tests/app/data/scripts/sample-square.json" --dump-state play.json \
    >/dev/null 2>"$work/play.log" || fail "playing a task: $(tail -5 "$work/play.log")"
grep -q '"name": "FillColorIndicator"' play.json || fail "the task played drew no filled shape"
# Solved without XDG folders set: the progress and the finished picture go under HOME.
grep -q '"world4/unitE/01": true' "$HOME/.local/share/zefo/progress.json" ||
    fail "the solved task is not in the progress under HOME"
compgen -G "$HOME/Pictures/Zefo/unitE-01_*.png" >/dev/null || fail "no finished picture under HOME"
rm -rf "$HOME/.local/share/zefo"

# Taken a fixed number of frames after the task has loaded, not after the start: how many
# frames the load takes depends on how busy the machine is, and the scene animates meanwhile.
shot() {
    printf '[{"until_idle": true, "max_seconds": 30}, {"frames": 30}, {"screenshot": "%s"}]' \
        "$PWD/$1" >"$work/shot.json"
    "$zefo" --headless --scene World4 --task world4/unitA/01.json --lang en-gb --seed 1 \
        --size 640x400 --script "$work/shot.json" >/dev/null 2>&1 || fail "play picture $1"
}
shot shipped.png

# The editor saves the teacher's copy of a shipped task under XDG_DATA_HOME, and nothing else.
export XDG_DATA_HOME="$work/xdg"
own="$XDG_DATA_HOME/zefo/data"
"$zefo" --headless --scene World4Admin --task world4/unitA/01.json --lang en-gb \
    --script "$source/tests/install/scripts/save-task-text.json" >"$work/save.log" 2>&1 ||
    fail "the editor's save: $(tail -5 "$work/save.log")"
grep -q "Saved world4/unitA/01.json" "$work/save.log" || fail "no save: $(tail -5 "$work/save.log")"
[[ -f "$own/world4/unitA/01.json" ]] || fail "the teacher's copy is not in $own"
python3 - "$own/Localization/text_en-gb.json" <<'PY' || fail "the teacher's text file"
import json, sys
texts = json.load(open(sys.argv[1]))
# Only the key written: later shipped texts still show.
assert texts == {"(task-code)world4_A_01": "Draw the teacher's own square."}, texts
PY
[[ ! -e "$HOME/.local/share/zefo" ]] || fail "saved under HOME although XDG_DATA_HOME is set"
snapshot | cmp -s - "$work/installed.sum" || fail "the installed files changed"

shot teacher.png
cmp -s shipped.png teacher.png && fail "the play scene does not show the teacher's version"

"$zefo" --headless --scene World4Admin --task world4/unitA/01.json --lang en-gb \
    --script "$source/tests/install/scripts/drop-own-copy.json" >"$work/drop.log" 2>&1 ||
    fail "dropping the copy: $(tail -5 "$work/drop.log")"
[[ ! -e "$own/world4/unitA/01.json" ]] || fail "the teacher's copy is still there"
grep -q "world4_A_01" "$own/Localization/text_en-gb.json" && fail "the teacher's text is still there"
shot dropped.png
cmp -s shipped.png dropped.png || fail "after dropping the copy the shipped task does not show"
snapshot | cmp -s - "$work/installed.sum" || fail "the installed files changed"
echo "install test passed"
