#!/usr/bin/env python3
"""Makes again the seeds of fuzz/corpus that are cut or converted from the sample's built content.

Run from the top of the tree after `./dev run --headless --screen city`, which builds the sample's content into
build/release/sample-content and leaves in build/release/sample-run/data the city editor's saved files, the linked
programs that the client keeps in its cache folder, and the files of its two preference stores.
fuzz/corpus/README.md says which seeds come from here and which are written by hand.
"""

import argparse
import gzip
import io
import json
import os
import pathlib
import re
import shutil
import socket
import sqlite3
import struct
import subprocess
import tempfile
import time
import urllib.parse

GAME = "Assets/Game/GameAsset"
# The key that the content was built with, as ./dev gives it.
SECTION_KEY = os.environ.get("ZORN_SECTION_KEY", "5a3c0ffee15ba11d").encode()
SOURCE = pathlib.Path(__file__).resolve().parent.parent / "sample"


def write(corpus, target, name, data):
    folder = corpus / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def packed(content, pack, corpus):
    """Archives of a few folders of version 2, and the encrypted bundles that they hold."""
    stage = content / "stage/v2" / GAME
    # (folder, the archive's seed, the encrypted bundle that becomes a header seed, if any)
    parts = [("Config/GameINI", "config_gameini", "gameini"), ("UI/Toast", "ui_toast", "toast"),
             ("Hotfix/AOTDlls", "hotfix_aotdlls", None), ("Effects", "effects", "effects_"),
             ("UI/Icons", "ui_icons", "icons")]
    with tempfile.TemporaryDirectory() as work:
        work = pathlib.Path(work)
        for folder, name, bundle in parts:
            source = work / name / "source" / GAME / folder
            shutil.copytree(stage / folder, source)
            out = work / name / "out"
            archive = work / name / "archive"
            subprocess.run([pack, work / name / "source", out, "--raw", ".bytes", "--encrypt", "--archive", archive],
                           check=True, stdout=subprocess.DEVNULL)
            write(corpus, "content_archive", name, archive.read_bytes())
            if bundle:
                found = sorted(p for p in out.rglob(bundle + "*") if p.is_file())
                write(corpus, "content_header", name, found[0].read_bytes())


def match_frames(content, corpus):
    """Packed frames cut from the sample's match: the kick-off, one of play, one of a highlight batch, the last."""
    data = (content / "server/Match/match.bin").read_bytes()
    frames = []
    position = 0
    while position + 8 <= len(data):
        command, size = struct.unpack(">II", data[position:position + 8])
        payload = data[position + 8:position + 8 + size]
        if command & 0xFFFF == 8:
            frames.append(payload[13:])
        elif command & 0xFFFF == 9:
            count = struct.unpack("<h", payload[9:11])[0]
            total = struct.unpack("<i", payload[21:25])[0]
            frames += [payload[25 + i * total // count:25 + (i + 1) * total // count] for i in range(count)]
        position += 8 + size
    for name, index in [("kickoff_frame_0", 0), ("frame_333", 333), ("highlight_batch_frame_650", 650),
                        ("last_frame_799", len(frames) - 1)]:
        write(corpus, "frame_unpack", name, frames[index])


def unscrambled(path):
    data = path.read_bytes()
    return bytes(b ^ SECTION_KEY[i % 16] for i, b in enumerate(data))


def records(data, size):
    count = struct.unpack_from("<i", data)[0]
    return [data[4 + i * (4 + size) + 4:4 + (i + 1) * (4 + size)] for i in range(count)]


def mesh_file(part):
    """A body part of the players' generator as an engine mesh file: the vertices and corners of its sections, in
    the section's own units, its bones numbered from 0 in the order of the skeleton, each bound where it stands."""
    vertex_records = records(unscrambled(part / "vertex_buffer_0.bytes"), 108)
    vertices = [struct.unpack("<3f3f3f2f4i4f3f3f2f", r) for r in vertex_records]
    corners = [struct.unpack("<i", r)[0] for r in records(unscrambled(part / "index_buffer_0.bytes"), 4)]
    out = bytearray(b"ZMSH")

    def array(items, layout):
        out.extend(struct.pack("<I", len(items)))
        for item in items:
            out.extend(struct.pack("<" + layout, *item))

    array([v[0:3] for v in vertices], "3f")
    array([v[3:6] for v in vertices], "3f")
    array([v[6:9] + (1.0,) for v in vertices], "4f")
    array([v[9:11] for v in vertices], "2f")
    array([v[25:27] for v in vertices], "2f")
    array([v[19:22] + (1.0,) for v in vertices], "4f")
    bones = sorted({b for v in vertices for b in v[11:15]})
    array([tuple(bones.index(b) for b in v[11:15]) + v[15:19] for v in vertices], "4i4f")
    array([(c,) for c in corners], "i")
    array([(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)] * len(bones), "16f")
    return bytes(out)


def meshes(content, corpus):
    models = content / "stage/models/Model/PlayMatch/Player_Default/BaseRes/body"
    # The body is the largest part.
    for name in ["shoes_3_0_0", "socks_3_0_0", "body_3_0_0_0"]:
        write(corpus, "mesh", name, mesh_file(models / (name + ".mdq")))
    write(corpus, "mesh", "hairlod_3_1_0", mesh_file(content / "server/Models/hairlod/hairlod_3_1_0.mdq"))


def frame(serial, message, code, payload):
    body = struct.pack(">HII", serial, message, code) + payload
    return struct.pack(">I", len(body)) + body


def socket_frames(content, corpus):
    """What a server sends the TCP client: framed replies carrying files of the content as their payloads."""
    config = content / "stage/v2" / GAME / "Config/GameINI"
    write(corpus, "frame_parser", "replies",
          b"".join(frame(serial, 1000 + serial, 0, (config / name).read_bytes())
                   for serial, name in enumerate(["SystemSetting.json", "AtlasConfig.json", "EffectConfig.json"], 1)))
    write(corpus, "frame_parser", "refusal_without_payload", frame(7, 2001, 403, b""))
    bundle = content / "server/Client/Android/assets/game/gameasset/ui"
    largest = max((p for p in bundle.iterdir() if p.is_file()), key=lambda p: p.stat().st_size)
    write(corpus, "frame_parser", "bundle_reply_and_heartbeat",
          frame(1, 3001, 0, largest.read_bytes()[:12000]) + frame(2, 1, 0, b""))


def gzipped(content, corpus):
    """The third language table as the content carries it, and files of the content compressed as a server would."""
    stage = content / "stage/v2" / GAME
    write(corpus, "gzip", "zh-tw.bytes", (stage / "Config/GameLang/zh-tw.bytes").read_bytes())
    for name in ["SystemSetting.json", "ReddotData.json"]:
        write(corpus, "gzip", name + ".gz", gzip.compress((stage / "Config/GameINI" / name).read_bytes(), 9, mtime=0))
    # With the file's name in the header, as the gzip tool writes it, which the others lack.
    out = io.BytesIO()
    with gzip.GzipFile("Menu.prefab", "wb", 9, out, mtime=0) as compressed:
        compressed.write((stage / "UI/Menu.prefab").read_bytes())
    write(corpus, "gzip", "Menu.prefab.gz", out.getvalue())


def texts(content, corpus):
    """What the sample's labels show: each language's column of the language tables, the launch texts of every
    language, and the texts of the menus' labels."""
    rows = [line.split("\t") for line in (SOURCE / "content/texts/texts.tsv").read_text("utf-8").splitlines()]
    for column, language in enumerate(rows[0][1:], 1):
        write(corpus, "rich_text", "table_" + language, "\n".join(row[column] for row in rows[1:]).encode())
    launch = json.loads((content / "package/Streaming/Config/localText.json").read_text("utf-8"))
    write(corpus, "rich_text", "launch_texts", "\n".join(t for each in launch.values() for t in each).encode())
    labels = []
    for prefab in sorted((content / "stage/v2" / GAME / "UI").glob("*.prefab")):
        labels += re.findall(r'"text": *("(?:[^"\\]|\\.)*")', prefab.read_text("utf-8"))
    write(corpus, "rich_text", "menu_labels", "\n".join(json.loads(t) for t in labels if t != '""').encode())

# The outlines of the seed font, in units of 1000 to the em, each contour a list of (x, y, on the curve); outer
# contours run clockwise, holes the other way. The O is round, through points off the curve.
GLYPHS = {
    None: [[(50, 0, 1), (50, 700, 1), (550, 700, 1), (550, 0, 1)], [(100, 50, 1), (500, 50, 1), (500, 650, 1),
                                                                   (100, 650, 1)]],
    " ": [],
    "N": [[(50, 0, 1), (50, 700, 1), (150, 700, 1), (450, 180, 1), (450, 700, 1), (550, 700, 1), (550, 0, 1),
           (450, 0, 1), (150, 520, 1), (150, 0, 1)]],
    "O": [[(300, 0, 1), (50, 0, 0), (50, 350, 1), (50, 700, 0), (300, 700, 1), (550, 700, 0), (550, 350, 1),
           (550, 0, 0)],
          [(300, 100, 1), (450, 100, 0), (450, 350, 1), (450, 600, 0), (300, 600, 1), (150, 600, 0), (150, 350, 1),
           (150, 100, 0)]],
    "R": [[(50, 0, 1), (50, 700, 1), (450, 700, 1), (550, 600, 1), (550, 420, 1), (450, 340, 1), (550, 0, 1),
           (440, 0, 1), (340, 320, 1), (150, 320, 1), (150, 0, 1)],
          [(150, 420, 1), (450, 420, 1), (450, 600, 1), (150, 600, 1)]],
    "Z": [[(50, 700, 1), (550, 700, 1), (550, 600, 1), (180, 100, 1), (550, 100, 1), (550, 0, 1), (50, 0, 1),
           (50, 100, 1), (420, 600, 1), (50, 600, 1)]],
}


def glyph(contours):
    if not contours:
        return b""
    points = [p for contour in contours for p in contour]
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    out = struct.pack(">hhhhh", len(contours), min(xs), min(ys), max(xs), max(ys))
    end = -1
    for contour in contours:
        end += len(contour)
        out += struct.pack(">H", end)
    out += struct.pack(">H", 0) + bytes(p[2] for p in points)  # no instructions; every delta 16 bits
    for axis in (0, 1):
        last = 0
        for p in points:
            out += struct.pack(">h", p[axis] - last)
            last = p[axis]
    return out + b"\0" * (len(out) % 2)


def checksum(data):
    data += b"\0" * (-len(data) % 4)
    return sum(struct.unpack(">%dI" % (len(data) // 4), data)) & 0xFFFFFFFF


def font_file():
    """A TrueType font of our own with the letters of ZORN and a space, small enough to seed with."""
    order = list(GLYPHS)
    outlines = [glyph(GLYPHS[c]) for c in order]
    loca = [0]
    for outline in outlines:
        loca.append(loca[-1] + len(outline))
    points = [sum(len(c) for c in GLYPHS[c]) for c in order]
    contours = [len(GLYPHS[c]) for c in order]
    mapped = sorted((ord(c), i) for i, c in enumerate(order) if c)
    segments = mapped + [(0xFFFF, 0)]
    count = len(segments)
    search = 2 * 2 ** (count.bit_length() - 1)
    codes = [c for c, _ in segments]
    # One segment a character, mapped by its delta; the closing segment maps 0xFFFF to glyph 0.
    deltas = [(g - c) % 0x10000 if c != 0xFFFF else 1 for c, g in segments]
    subtable = struct.pack(">7H", 4, 16 + 8 * count, 0, count * 2, search, search.bit_length() - 2,
                           count * 2 - search)
    subtable += struct.pack(">%dH" % count, *codes) + b"\0\0" + struct.pack(">%dH" % count, *codes)
    subtable += struct.pack(">%dH" % count, *deltas) + struct.pack(">%dH" % count, *[0] * count)
    cmap = struct.pack(">HHHHI", 0, 1, 3, 1, 12) + subtable
    names = [(1, "Zorn Seed"), (2, "Regular"), (4, "Zorn Seed Regular"), (6, "ZornSeed-Regular")]
    strings = b""
    records = b""
    for identifier, text in names:
        encoded = text.encode("utf-16-be")
        records += struct.pack(">HHHHHH", 3, 1, 0x409, identifier, len(encoded), len(strings))
        strings += encoded
    tables = {
        "cmap": cmap,
        "glyf": b"".join(outlines),
        "head": struct.pack(">IIIIHHqqhhhhHHhhh", 0x10000, 0x10000, 0, 0x5F0F3CF5, 3, 1000, 0, 0, 50, 0, 550, 700,
                            0, 8, 2, 0, 0),
        "hhea": struct.pack(">IhhhHhhhhhh4hhH", 0x10000, 800, -200, 0, 600, 50, 50, 550, 1, 0, 0, 0, 0, 0, 0, 0,
                            len(order)),
        "hmtx": b"".join(struct.pack(">Hh", 600, 50) for _ in order),
        "loca": struct.pack(">%dH" % len(loca), *[o // 2 for o in loca]),
        "maxp": struct.pack(">IHHHHHHHHHHHHHH", 0x10000, len(order), max(points), max(contours), 0, 0, 2, 0, 0, 0, 0,
                            0, 0, 0, 0),
        "name": struct.pack(">HHH", 0, len(names), 6 + len(records)) + records + strings,
        "post": struct.pack(">IIhhIIIII", 0x30000, 0, -100, 50, 0, 0, 0, 0, 0),
    }
    search = 16 * 2 ** (len(tables).bit_length() - 1)
    out = struct.pack(">IHHHH", 0x10000, len(tables), search, len(tables).bit_length() - 1, len(tables) * 16 - search)
    offset = len(out) + 16 * len(tables)
    body = b""
    for tag, data in sorted(tables.items()):
        out += tag.encode() + struct.pack(">III", checksum(data), offset + len(body), len(data))
        body += data + b"\0" * (-len(data) % 4)
    whole = bytearray(out + body)
    head = offset + body.index(tables["head"])
    struct.pack_into(">I", whole, head + 8, (0xB1B0AFBA - checksum(bytes(whole))) & 0xFFFFFFFF)
    return bytes(whole)


def fonts(corpus):
    """The asset target's first byte picks the kind: 7 is a .ttf."""
    write(corpus, "asset_files", "zorn_seed.ttf", bytes([7]) + font_file())


def city(map_folder, corpus):
    """The editor's three files as the sample's city screen saves them; the first byte picks the file."""
    for pick, name in enumerate(["CityUnlockGrid.json", "CityGridBuildInfo.json", "CityGridBuildHight.json"]):
        write(corpus, "city_files", "saved_" + name, bytes([pick]) + (map_folder / name).read_bytes())


def keep_engine_types(node):
    """Drops the components of the client's and the publisher's types, which the engine's reader alone does not
    know, from a node of a scene or a template and from its children."""
    node["components"] = [c for c in node.get("components", []) if c["type"].startswith("engine.")]
    for child in node.get("children", []):
        keep_engine_types(child)


def engine_scene(content, corpus):
    """The package's first scene with only the engine's components. The asset target's first byte picks the kind:
    16 is a .scene."""
    scene = json.loads((content / "package/Scenes/Init.scene").read_text("utf-8"))
    for node in scene["nodes"]:
        keep_engine_types(node)
    write(corpus, "asset_files", "Init.scene", bytes([16]) + json.dumps(scene, indent=1).encode())


def largest_files(content, corpus):
    """The largest real file of each kind that a target reads, so that the target's longest input, twice its largest
    seed, fits them all: the loading screen's picture and a kit's texture, the bundles of 100 KB and more, the largest
    section of the players' models (the body's vertices), unscrambled, and the largest template, with only the engine's
    components, a sound, and the whole match. Each target's first byte picks the reader: the texture target's 1 a picture and 0 a TGA, the section
    target's 3 the vertices, the asset target's 0 a .png and 8 a .prefab."""
    game = content / "stage/v2" / GAME
    picture = (game / "UI/Loading/Background.png").read_bytes()
    write(corpus, "texture_bytes", "Background.png", bytes([1]) + picture)
    write(corpus, "asset_files", "Background.png", bytes([0]) + picture)
    write(corpus, "texture_bytes", "jersey_cm.tga", bytes([0]) + (
        content / "server/Models/kit/kit_3_0_0.mdq/images/jersey_cm.tga").read_bytes())
    bundles = content / "server/Client/Android/assets/game/gameasset"
    for name, folder in [("loading", "ui"), ("audios", "."), ("hotfix_hotfixdlls", "hotfix")]:
        found = [p for p in (bundles / folder).iterdir() if p.is_file() and p.name.startswith(name.split("_")[-1] + "_")]
        write(corpus, "bundle", name, found[0].read_bytes())
    body = content / "stage/models/Model/PlayMatch/Player_Default/BaseRes/body/body_3_0_0_0.mdq"
    write(corpus, "section_file", "body_vertex_buffer", bytes([3]) + unscrambled(body / "vertex_buffer_0.bytes"))
    template = json.loads((game / "UI/Services.prefab").read_text("utf-8"))
    keep_engine_types(template)
    text = json.dumps(template, indent=1).encode()
    write(corpus, "scene_file", "Services.prefab", text)
    write(corpus, "asset_files", "Services.prefab", bytes([8]) + text)
    write(corpus, "animation_files", "Music.wav", bytes([4]) + (game / "Audios/Music.wav").read_bytes())
    write(corpus, "match_stream", "match.bin", (content / "server/Match/match.bin").read_bytes())


def addresses(content, corpus):
    """The addresses that the client fetches, made as it makes them from the package's endpoints and the server's
    files: each endpoint, the content's version file and its longest bundle name, the longest of the players' model
    files, and the remote list of files with the random query that keeps caches from answering it; and a statistics
    record as the uploader sends it, a form of the record's fields."""
    endpoints = json.loads((content / "package/Streaming/Config/RemoteCfg.json").read_text("utf-8"))["LumoOnline"]
    for name, address in endpoints.items():
        write(corpus, "url_text", "endpoint_" + name, address.encode())
    cdn = endpoints["AssetsCDN"]
    platform = content / "server/Client/Android"
    write(corpus, "url_text", "versions", (cdn + "/Client/Android/versions.json").encode())
    bundle = max((p for p in platform.rglob("*") if p.is_file()), key=lambda p: len(str(p)))
    write(corpus, "url_text", "bundle", (cdn + "/Client/Android/" + str(bundle.relative_to(platform))).encode())
    models = content / "server/Models"
    model = max((p for p in models.rglob("*") if p.is_file()), key=lambda p: len(str(p)))
    write(corpus, "url_text", "model_file", (cdn + "/Models/" + str(model.relative_to(models))).encode())
    write(corpus, "url_text", "remote_files", (endpoints["AssetsOSS"] + "/1/client/files.json?par=0.5488135039273248")
          .encode())
    record = {"step": "launch", "prod": "zorn", "uid": "", "openId": "", "country": "", "ip": "", "version": "1.0.0",
              "platform": "android", "connection": "0", "networkStatus": "wifi", "unionId": "",
              "ext": json.dumps({"sdkVersion": "0.0.1", "index": 1, "localTime": 1704067200002}, separators=(",", ":"))}
    # Escaped as the client escapes, every byte but letters, digits and "-._~".
    form = "&".join(urllib.parse.quote(k, safe="") + "=" + urllib.parse.quote(v, safe="") for k, v in record.items())
    write(corpus, "url_text", "form_of_a_record", form.encode())


def preferences(data, corpus):
    """The two preference stores' files as a headless run of the client leaves them, and a value of each type that
    the sample stores, as its store holds it. The target's first byte picks the kind: 0 the encrypted store's file,
    2 one of its values, whose next byte is the value's type, 3 the plain store's file."""
    write(corpus, "preferences", "typed_preferences.db", bytes([0]) + (data / "typed_preferences.db").read_bytes())
    write(corpus, "preferences", "preferences.db", bytes([3]) + (data / "preferences.db").read_bytes())
    store = sqlite3.connect((data / "typed_preferences.db").resolve().as_uri() + "?mode=ro", uri=True)
    try:
        first_of_each_type = {}
        for name, kind, value in store.execute("SELECT name, type, value FROM entries ORDER BY name"):
            first_of_each_type.setdefault(kind, (name, value))
    finally:
        store.close()
    for kind, (name, value) in sorted(first_of_each_type.items()):
        write(corpus, "preferences", "value_" + name, bytes([2, kind]) + value)


def exchange(port, path, headers=()):
    """The whole response of a server on loopback to one GET, as it came: head and body."""
    request = "GET %s HTTP/1.1\r\nHost: 127.0.0.1:%d\r\n%sConnection: close\r\n\r\n" % (
        path, port, "".join(h + "\r\n" for h in headers))
    with socket.create_connection(("127.0.0.1", port), timeout=10) as connection:
        connection.sendall(request.encode())
        received = b""
        while block := connection.recv(65536):
            received += block
    return received


def wait_for(port, process):
    for _ in range(100):
        if process.poll() is not None:
            raise RuntimeError("The server ended before it listened.")
        try:
            socket.create_connection(("127.0.0.1", port), timeout=1).close()
            return
        except OSError:
            time.sleep(0.1)
    raise RuntimeError("The server does not listen.")


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


# What the HTTP target's client asks for, from its offset of 7, and the cases a content server answers.
HEAD_REQUESTS = [("whole", "/Client/Android/versions.json", []),
                 ("range", "/Client/Android/versions.json", ["Range: bytes=7-"]),
                 ("missing", "/Client/Android/missing.json", ["Range: bytes=7-"]),
                 ("range_past_end", "/Client/Android/versions.json", ["Range: bytes=99999-"])]


def http_heads(content, serve, corpus):
    """Responses of the content server and of nginx on loopback, whole, to the requests above, and to those that
    only nginx answers otherwise: a redirect from a folder, and a body compressed as it goes, which comes in chunks.
    A response whose stated length passes the target's limit of 64 KiB is cut to its head and the first of its body."""
    large = max((p for p in (content / "server/Client/Android").rglob("*") if p.is_file()),
                key=lambda p: p.stat().st_size)
    large = "/" + str(large.relative_to(content / "server"))
    with tempfile.TemporaryDirectory() as work:
        work = pathlib.Path(work)
        log = open(work / "serve.log", "w+")
        server = subprocess.Popen([serve, content / "server", "--port", "0"], stdout=log, stderr=subprocess.STDOUT)
        try:
            port = None
            for _ in range(100):
                log.seek(0)
                found = re.search(r"http://127\.0\.0\.1:(\d+)/", log.read())
                if found:
                    port = int(found.group(1))
                    break
                time.sleep(0.1)
            wait_for(port, server)
            for name, path, headers in HEAD_REQUESTS:
                write(corpus, "http_head", "serve_" + name, exchange(port, path, headers))
            reply = exchange(port, large, ["Range: bytes=7-"])
            write(corpus, "http_head", "refused_serve_longer_than_the_limit", reply[:reply.index(b"\r\n\r\n") + 516])
        finally:
            server.terminate()
            server.wait()
        if not shutil.which("nginx"):
            return
        port = free_port()
        (work / "nginx.conf").write_text(
            "daemon off; master_process off; worker_processes 1; pid %s/nginx.pid; error_log %s/nginx.log;\n"
            "events { worker_connections 16; }\n"
            "http { access_log off; types { application/json json; } default_type application/octet-stream;\n"
            "  gzip on; gzip_types application/json; gzip_min_length 1;\n"
            "  server { listen 127.0.0.1:%d; location /Client/ { alias %s/; } } }\n"
            % (work, work, port, (content / "server/Client").resolve()))
        nginx = subprocess.Popen(["nginx", "-c", work / "nginx.conf", "-p", work], stderr=subprocess.DEVNULL)
        try:
            wait_for(port, nginx)
            for name, path, headers in HEAD_REQUESTS + [
                    ("redirect", "/Client/Android/assets", ["Range: bytes=7-"]),
                    ("chunked", "/Client/Android/versions.json", ["Range: bytes=7-", "Accept-Encoding: gzip"])]:
                write(corpus, "http_head", "nginx_" + name, exchange(port, path, headers))
        finally:
            nginx.terminate()
            nginx.wait()


def programs(folder, corpus):
    """The smallest of the linked programs that the client keeps in its cache folder, from the driver it ran on."""
    kept = sorted(folder.glob("*.bin"), key=lambda p: p.stat().st_size)[:3]
    for number, path in enumerate(kept):
        write(corpus, "program_binary", "program_%d.bin" % number, path.read_bytes())


def identity_blocks(program, corpus):
    """The bridge blocks of identity messages, which the release build's bridge_blocks_seeds writes: for each family,
    messages filled as the identity tests fill them, written by their own Serialize."""
    subprocess.run([program, corpus / "bridge_blocks"], check=True, stdout=subprocess.DEVNULL)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", default="build/release/sample-content", type=pathlib.Path)
    parser.add_argument("--pack", default="build/release/bin/zorn-pack")
    parser.add_argument("--serve", default="build/release/bin/zorn-serve")
    parser.add_argument("--data", default="build/release/sample-run/data", type=pathlib.Path)
    parser.add_argument("--bridge-seeds", default="build/release/bin/bridge_blocks_seeds")
    parser.add_argument("--corpus", default="fuzz/corpus", type=pathlib.Path)
    options = parser.parse_args()
    packed(options.content, options.pack, options.corpus)
    match_frames(options.content, options.corpus)
    meshes(options.content, options.corpus)
    socket_frames(options.content, options.corpus)
    gzipped(options.content, options.corpus)
    texts(options.content, options.corpus)
    fonts(options.corpus)
    engine_scene(options.content, options.corpus)
    largest_files(options.content, options.corpus)
    addresses(options.content, options.corpus)
    city(options.data / "CityMap", options.corpus)
    programs(options.data / "Cache/Programs", options.corpus)
    preferences(options.data, options.corpus)
    http_heads(options.content, options.serve, options.corpus)
    identity_blocks(options.bridge_seeds, options.corpus)


if __name__ == "__main__":
    main()
