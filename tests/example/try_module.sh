#!/usr/bin/env bash
# try_module.sh BUILD WORK: what the author of a gameplay module does with an installed client. Installs the build
# BUILD into WORK/prefix, builds the example module that the install carries against that prefix alone, packs its
# content with the installed zorn-pack, serves it with the installed zorn-serve, and runs the installed client
# headless through three clicks. Then checks the log and the picture, WORK/clicker.png. Exits non-zero at the first
# thing that is wrong.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
work=$2
jobs=${JOBS:-$(nproc)}

fail() { echo "try_module: $*" >&2 && exit 1; }

rm -rf "$work" && mkdir -p "$work"
work=$(cd "$work" && pwd)
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
example=$prefix/share/doc/zorn/examples/module
[[ -f $example/CMakeLists.txt ]] || fail "the install holds no example module"
cmake -S "$example" -B "$work/build" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_CXX_COMPILER=g++ -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "${launcher[@]}" >/dev/null
cmake --build "$work/build" -j "$jobs" >/dev/null
# Only the prefix may stand in for the client: every folder of headers and every library comes from it or the system.
outside=$(grep -oE -e '-(I|isystem) *[^ "]+' "$work/build/compile_commands.json" | sed -E 's/^-(I|isystem) *//' &&
    sed -n 's/^ *LINK_LIBRARIES = //p' "$work/build/build.ninja" | tr ' ' '\n' | sed 's/^-Wl,-rpath,//' | grep '^/')
outside=$(grep -v -e "^$prefix/" -e '^/usr/' <<<"$outside" || true)
[[ -z $outside ]] || fail "the example was built with what the prefix does not hold: $outside"

# A module compiled with other conventions than the client's would build, and then compute other results.
for setting in -DGLM_FORCE_LEFT_HANDED -DGLM_FORCE_CTOR_INIT -DFMT_SHARED -ffp-contract=off -std=c++20; do
    grep -q -e "$setting " "$work/build/compile_commands.json" ||
        fail "the package did not hand the module $setting"
done

# The module is content like any other asset; the package carries the metadata images, the server everything.
content=$work/content
cp -r "$example/content" "$content"
mkdir -p "$content/Assets/Game/GameAsset/Hotfix/HotfixDlls"
cp "$work/build/libclicker.so" "$content/Assets/Game/GameAsset/Hotfix/HotfixDlls/Game.Hotfix.dll.bytes"
"$prefix/bin/zorn-pack" "$content" "$work/server/Client/Android" --timestamp 2 >/dev/null

"$prefix/bin/zorn-serve" "$work/server" --port 0 >"$work/served" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
until port=$(sed -n 's|.*http://127\.0\.0\.1:\([0-9]*\)/.*|\1|p' "$work/served") && [[ -n $port ]]; do
    kill -0 "$server" 2>/dev/null || fail "zorn-serve did not start: $(cat "$work/served")"
    sleep 0.1
done
base=http://127.0.0.1:$port

# Of the package's own files only the endpoints are the author's; the packer gives the rest.
mkdir -p "$work/package-files/Streaming/Config"
printf '{"LumoOnline": {"Login": "%s", "AssetsCDN": "%s", "AssetsOSS": "%s/oss-file"}}\n' "$base" "$base" "$base" \
    >"$work/package-files/Streaming/Config/RemoteCfg.json"
"$prefix/bin/zorn-pack" "$content" "$work/package" --full-package --package-files "$work/package-files" \
    --ship Assets/Game/GameAsset/Hotfix/AOTDlls --timestamp 1 >/dev/null

code=0
timeout 60 "$prefix/bin/zorn-client" --package "$work/package" --data "$work/data" --headless \
    --screenshot "$work/clicker.png" -- --clicks 3 >"$work/log" 2>&1 || code=$?
((code == 0)) || fail "the client exited with $code; its log is $work/log: $(tail -5 "$work/log")"

compgen -G "$work/data/Bundles/assets/game/gameasset/hotfix/hotfixdlls_*" >/dev/null ||
    fail "the client did not download the module from the server"
expected=("The clicker module has started." "Click 1." "Click 2." "Click 3."
    "All 3 clicks were counted, and the pop was heard.")
for line in "${expected[@]}"; do
    grep -qF "$line" "$work/log" || fail "the log has no line \"$line\"; it is $work/log"
done
python3 "$here/check_picture.py" "$work/clicker.png" || fail "the picture $work/clicker.png is wrong"
echo "The example module was built, packed, served and clicked through; its picture is $work/clicker.png."
