#!/usr/bin/env python3
"""Writes the maps of act 8 and the chapter's end (the third night, the hedge labyrinth, the
tunnels, the labyrinth's end, the portal and the town) into assets/rooms/.

  tools/make_act8_rooms.py            # all of them
  tools/make_act8_rooms.py lvLabyrinth

The hedge labyrinth is a maze carved on a grid of cells by a seeded depth-first search, so a run
always writes the same map; clearings are then cut around the places the room's presets name (the
holes' landing spots, the camera zones' fixed points), which only ever opens walls, so every cell
stays reachable. Instances are written in the order the presets rely on: camera, Hand, walls,
then the room's own furniture, lights last (a lantern follows the Hand placed before it).
"""
import json
import os
import random
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# A room's darkness is drawn in front of every instance in it (they stand at depths above this).
DARKNESS_DEPTH = -9000
OUT = os.path.join(ROOT, "assets", "rooms")
TILE = 20


class Map:
    def __init__(self, name, w, h, bg, persistent=False):
        self.name, self.w, self.h, self.bg = name, w, h, bg
        self.persistent = persistent
        self.layers = []  # back to front
        self.next_id = 1
        self.objects = {}

    def image(self, name, colour, visible=True, depth=None, at=None):
        """A layer of one colour over the whole view; `depth` sets where it is drawn, `at` where
        it stands among the layers written so far (the end by default)."""
        layer = {"kind": "image", "name": name, "colour": colour, "visible": visible,
                 "depth": depth}
        self.layers.insert(len(self.layers) if at is None else at, layer)

    def tiles(self, name, walls, visible=True):
        self.layers.append({"kind": "tiles", "name": name, "walls": walls, "visible": visible})

    def group(self, name, visible=True, sprites=False):
        """An object layer; with `sprites` its objects are scenery, each a sprite its class names."""
        self.layers.append({"kind": "objects", "name": name, "visible": visible,
                            "sprites": sprites})
        self.objects[name] = []
        return name

    def put(self, layer, cls, x, y, w=0, h=0, name="", **props):
        o = {"id": self.next_id, "name": name, "type": cls, "x": x, "y": y, "width": w,
             "height": h, "rotation": 0, "visible": True}
        if w == 0 and h == 0:
            o["point"] = True
        if props:
            o["properties"] = [prop(k, v) for k, v in props.items()]
        self.next_id += 1
        self.objects[layer].append(o)
        return o

    def write(self):
        cols, rows = self.w // TILE, self.h // TILE
        layers = []
        for n, l in enumerate(self.layers, start=1):
            base = {"id": n, "name": l["name"], "opacity": 1, "visible": l["visible"], "x": 0,
                    "y": 0}
            if l["kind"] == "image":
                props = [prop("colour", l["colour"], "color")]
                if l.get("depth") is not None:
                    props.append(prop("depth", float(l["depth"])))
                base.update({"type": "imagelayer", "image": "", "properties": props})
            elif l["kind"] == "tiles":
                data = [0] * (cols * rows)
                for (x, y, w, h) in l["walls"]:
                    for ty in range(y // TILE, min(rows, (y + h) // TILE)):
                        for tx in range(x // TILE, min(cols, (x + w) // TILE)):
                            data[ty * cols + tx] = 1
                base.update({"type": "tilelayer", "width": cols, "height": rows, "data": data})
            else:
                base.update({"type": "objectgroup", "draworder": "topdown",
                             "objects": self.objects[l["name"]]})
                if l["sprites"]:
                    base["properties"] = [prop("sprites", True)]
            layers.append(base)
        props = [prop("background", self.bg, "color")]
        if self.persistent:
            props.append(prop("persistent", True))
        doc = {"compressionlevel": -1, "height": rows, "width": cols, "infinite": False,
               "nextlayerid": len(layers) + 1, "nextobjectid": self.next_id,
               "orientation": "orthogonal", "properties": props, "renderorder": "right-down",
               "tiledversion": "1.10.2", "tileheight": TILE, "tilewidth": TILE, "type": "map",
               "version": "1.10",
               "tilesets": [{"firstgid": 1, "name": "sTileWall", "tilewidth": TILE,
                             "tileheight": TILE, "tilecount": 1, "columns": 1, "image": "",
                             "imagewidth": TILE, "imageheight": TILE, "margin": 0,
                             "spacing": 0}],
               "layers": layers}
        with open(os.path.join(OUT, self.name + ".tmj"), "w") as f:
            json.dump(doc, f, separators=(",", ":"))
            f.write("\n")


def prop(name, value, kind=None):
    if kind is None:
        kind = {bool: "bool", int: "int", float: "float", str: "string"}[type(value)]
    return {"name": name, "type": kind, "value": value}


def border(w, h, t=20):
    return [(0, 0, w, t), (0, h - t, w, t), (0, t, t, h - 2 * t), (w - t, t, t, h - 2 * t)]


def level(name, w, h, bg, walls, extra_layers=(), persistent=False, lights_visible=False):
    """A walking level: background, the walls drawn and placed, then its object layers."""
    m = Map(name, w, h, bg, persistent)
    m.image("Background", bg)
    for l in extra_layers:
        if l[0] == "image":
            m.image(l[1], l[2], l[3])
    m.tiles("Walls", walls)
    m.group("Instances")
    m.group("Lights", lights_visible)
    for l in extra_layers:
        if l[0] == "objects":
            m.group(l[1], l[2])
    m.group("Text")
    m.group("Mouse")
    return m


def place_walls(m, walls):
    for (x, y, w, h) in walls:
        m.put("Instances", "oCollision", x, y, w, h)


# --- The third night --------------------------------------------------------------------------

def lv_woods():
    w, h = 960, 540
    # The path runs up between the trees to the edge where the woods give way to the garden; the
    # edge exit covers the last stretch, which the Hand walks on its own.
    walls = [(0, 0, 400, 300), (560, 0, 400, 300), (0, h - 20, w, 20), (0, 300, 20, h - 320),
             (w - 20, 300, 20, h - 320), (200, 360, 120, 40), (640, 380, 120, 40)]
    m = level("lvWoods", w, h, "#ff1d2418", walls)
    m.put("Instances", "oCamera", 480, 460, name="camera")
    m.put("Instances", "oMousePlayer", 480, 460, name="hand")
    place_walls(m, walls)
    m.put("Instances", "oWarpRoom", 400, 0, 160, 290, name="exit")
    m.put("Instances", "oColText", 460, 500, 40, 20, name="noBack")
    m.put("Instances", "oColButton", 80, 420, 80, 60)  # the bridge
    for (x, y) in [(120, 380), (820, 380), (140, 500), (840, 500), (300, 470), (660, 470)]:
        m.put("Instances", "oTree", x, y)
    m.write()


def lv_garden_day2_night():
    w, h = 960, 540
    # The way to the labyrinth leaves by the top-right corner, up and to the right.
    walls = [(0, 0, 600, 20), (0, h - 20, w, 20), (0, 20, 20, h - 40), (w - 20, 380, 20, 140),
             (300, 180, 100, 80), (420, 400, 80, 60)]
    m = level("lvGardenDay2Night", w, h, "#ff1e2a1c", walls)
    m.put("Instances", "oCamera", 160, 440, name="camera")
    m.put("Instances", "oMousePlayer", 160, 440, name="hand")
    place_walls(m, walls)
    m.put("Instances", "oTreeGarden", 480, 200, name="infected")
    m.put("Instances", "oTreeGarden", 160, 160)
    m.put("Instances", "oTreeGarden", 760, 480)
    m.put("Instances", "oWarpRoom", 600, 0, 360, 370, name="exit")
    m.put("Instances", "oBunBun", 120, 80, name="coin")
    # The camera looks at the infected tree while the Hand stands before it.
    m.put("Instances", "oPoint", 480, 180)
    m.put("Instances", "oColButton", 420, 260, 120, 60)
    m.write()


def lv_garden_labyrinth():
    w, h = 960, 720
    walls = border(w, h) + [(20, 20, 360, 140), (580, 20, 360, 140)]
    m = level("lvGardenLabyrinth", w, h, "#ff18221a", walls)
    m.put("Instances", "oCamera", 480, 640, name="camera")
    m.put("Instances", "oMousePlayer", 480, 640, name="hand")
    place_walls(m, walls)
    m.put("Instances", "oLabyrinthEntrance", 480, 140)
    # The pillars flank the entrance; the welcome sign stands on the way to it.
    for px in (380, 580):
        m.put("Instances", "oLabyrinthPillar", px, 150)
        m.put("Instances", "oLabyrinthPillarDown", px, 170)
    m.put("Instances", "oLabyrinthWelcome", 640, 300)
    m.put("Instances", "oBoxers", 480, 420, name="boxers")
    for n, (x, face) in enumerate([(380, 1), (400, 1), (420, 1), (540, -1), (560, -1),
                                   (580, -1)], start=1):
        m.put("Instances", "oHandPalLabyrinth", x, 260, name="handpal%d" % n)
    m.put("Instances", "oHandPalLabyrinth", 480, 240, name="speaker")
    m.put("Instances", "oPoint", 480, 240, name="entrancePoint")
    # The meeting at the gate: the mad gardener (hidden until he drops in), the Fingertaker, and
    # the camera's group and wide view points.
    m.put("Instances", "oGardenerMadLabyrinth", 480, 330, name="gardener")
    m.put("Instances", "oFingertaker", 620, 300, name="fingertaker")
    m.put("Instances", "oPoint", 520, 400, name="groupView")
    m.put("Instances", "oPoint", 480, 330, name="wideView")
    m.put("Instances", "oColButton", 380, 300, 200, 40)
    for n, (x, y) in enumerate([(300, 200), (480, 120), (660, 200), (200, 500), (760, 500)],
                               start=1):
        m.put("Lights", "oLightPost", x, y, name="light%d" % n)
    m.write()


def lv_garden_labyrinth1():
    w, h = 640, 360
    walls = border(w, h) + [(20, 20, 240, 80), (380, 20, 240, 80)]
    m = level("lvGardenLabyrinth1", w, h, "#ff121a14", walls)
    # The passage opens in darkness, drawn in front of everything in it, until the Boxers' first
    # line ends and the lantern shows the way (the start code shows it, the scene hides it).
    m.image("Black", "#ff000000", False, depth=DARKNESS_DEPTH,
            at=[l["name"] for l in m.layers].index("Lights") + 1)
    m.put("Instances", "oCamera", 320, 280, name="camera")
    m.put("Instances", "oMousePlayer", 320, 280, name="hand")
    place_walls(m, walls)
    m.put("Instances", "oBoxers", 320, 200, name="boxers")
    m.put("Instances", "oLabyrinthEntrance", 320, 100)
    m.put("Instances", "oPoint", 320, 180)
    m.put("Lights", "oLightLantern", 320, 280, name="lantern")
    m.put("Text", "oTextLabyrinthEntrance8", 0, 0)
    m.put("Instances", "oCTSLabyrinthEntrance2", 0, 0)
    m.write()


# --- The hedge labyrinth ------------------------------------------------------------------------

WALL, CELL = 60, 200
PITCH = WALL + CELL
COLS, ROWS = 22, 18
LAB_W, LAB_H = COLS * PITCH + WALL, ROWS * PITCH + WALL


def cell_centre(cx, cy):
    return WALL + cx * PITCH + CELL // 2, WALL + cy * PITCH + CELL // 2


def carve_maze(rng):
    """A perfect maze: every cell reachable by exactly one way."""
    passages = set()
    seen = {(0, ROWS - 1)}
    stack = [(0, ROWS - 1)]
    while stack:
        c = stack[-1]
        nxt = [(c[0] + dx, c[1] + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))]
        nxt = [n for n in nxt if 0 <= n[0] < COLS and 0 <= n[1] < ROWS and n not in seen]
        if not nxt:
            stack.pop()
            continue
        n = rng.choice(nxt)
        passages.add(frozenset((c, n)))
        seen.add(n)
        stack.append(n)
    return passages


def maze_grid(passages, clearings):
    cols, rows = LAB_W // TILE, LAB_H // TILE
    solid = [[True] * cols for _ in range(rows)]

    def open_rect(x0, y0, x1, y1):
        for ty in range(max(0, y0 // TILE), min(rows, -(-y1 // TILE))):
            for tx in range(max(0, x0 // TILE), min(cols, -(-x1 // TILE))):
                solid[ty][tx] = False

    for cy in range(ROWS):
        for cx in range(COLS):
            x, y = WALL + cx * PITCH, WALL + cy * PITCH
            open_rect(x, y, x + CELL, y + CELL)
            if frozenset(((cx, cy), (cx + 1, cy))) in passages:
                open_rect(x + CELL, y, x + PITCH, y + CELL)
            if frozenset(((cx, cy), (cx, cy + 1))) in passages:
                open_rect(x, y + CELL, x + CELL, y + PITCH)
    for (x0, y0, x1, y1) in clearings:
        # The outer hedge stays whole.
        open_rect(max(WALL, x0), max(WALL, y0), min(LAB_W - WALL, x1), min(LAB_H - WALL, y1))
    return solid


def wall_rects(solid):
    """Solid tiles merged into rectangles: runs along a row, grown down while the rows match."""
    rows, cols = len(solid), len(solid[0])
    used = [[False] * cols for _ in range(rows)]
    rects = []
    for ty in range(rows):
        tx = 0
        while tx < cols:
            if not solid[ty][tx] or used[ty][tx]:
                tx += 1
                continue
            end = tx
            while end < cols and solid[ty][end] and not used[ty][end]:
                end += 1
            bottom = ty + 1
            while bottom < rows and all(solid[bottom][k] and not used[bottom][k]
                                        for k in range(tx, end)):
                bottom += 1
            for yy in range(ty, bottom):
                for xx in range(tx, end):
                    used[yy][xx] = True
            rects.append((tx * TILE, ty * TILE, (end - tx) * TILE, (bottom - ty) * TILE))
            tx = end
    return rects


def around(x, y, w=220, h=180):
    return (x - w // 2, y - h // 2, x + w // 2, y + h // 2)


# The camera zones in the order of their presets, each at the spot its fixed axes describe:
# (centre x, centre y, fields).
CAMERA_ZONES = [
    (160, 4580, {"offsety": 75}),
    (900, 3787, {"offsetx": -30, "yTo": 3787}),
    (1160, 3787, {"offsety": 50, "yTo": 3787}),
    (294, 4202, {"xTo": 294, "yTo": 4202}),
    (640, 4518, {"offsetx": 60, "yTo": 4518}),
    (900, 4518, {"offsetx": 60, "yTo": 4518}),
    (1672, 4300, {"xTo": 1672}),
    (1968, 4300, {"offsety": -50, "xTo": 1968}),
    (2220, 3764, {"yTo": 3764}),
    (2624, 3520, {"offsety": -30, "xTo": 2624}),
    (2624, 3300, {"xTo": 2624}),
    (2970, 3520, {"offsety": 40, "xTo": 2970}),
    (2970, 3300, {"xTo": 2970}),
    (3420, 4518, {"yTo": 4518}),
    (2602, 4090, {"xTo": 2602, "yTo": 4090}),
    (1358, 4067, {"xTo": 1358, "yTo": 4067}),
    (374, 3677, {"xTo": 374, "yTo": 3677}),
    (5031, 3600, {"offsety": -45, "xTo": 5031}),
    (5448, 3105, {"offsety": -45, "xTo": 5448, "yTo": 3105}),
]

HOLE_LANDINGS = [(2601, 4129), (297, 4255)]
HAND_START = (160, 4600)
EXIT = (5448, 2960)
# The map posts' places, numbered 1 to 8: each is also the respawn point the post sets, so a
# clearing keeps it out of the hedge.
MAP_POSTS = [(1648, 4592), (911, 3568), (1358, 3359), (3370, 3734), (4626, 3568), (3369, 2766),
             (2283, 3017), (4222, 4315)]
# Where a searchlight sets the chaser down, by the light's type 1 to 13: kept clear as well.
CHECKPOINTS = [(1068, 4446), (1030, 3800), (1680, 3398), (2107, 3800), (2296, 3800), (2645, 3770),
               (3041, 3305), (3444, 3202), (3736, 3982), (4233, 3982), (5039, 3072), (5354, 3620),
               (5444, 3307)]
# Searchlights by cell, in placement order, with their type and first sweep (0 right, 1 up-left,
# 2 up-right).
SEARCHLIGHTS = [(3, 14, 1, 0), (6, 16, 1, 0), (10, 13, 2, 0), (11, 16, 3, 0), (13, 14, 5, 0),
                (7, 11, 4, 1), (14, 9, 6, 2), (4, 7, 7, 1), (10, 5, 8, 0), (17, 11, 9, 2),
                (16, 3, 10, 0), (19, 5, 11, 0), (18, 15, 12, 2), (20, 7, 13, 1)]
HOLES = [(17, 2), (3, 3)]  # the falls to the landings above, in the order of their types
COINS = [(0, 0), (21, 0), (11, 1), (21, 17)]
PAGE = (6, 1)
SPRAY = (14, 12)
CHASER = (12, 4)
GATES = 10


def lv_labyrinth():
    rng = random.Random(8)
    passages = carve_maze(rng)
    clearings = [around(x, y) for (x, y, _) in CAMERA_ZONES]
    clearings += [around(x, y) for (x, y) in HOLE_LANDINGS]
    clearings += [around(*HAND_START), around(EXIT[0], EXIT[1] + 60, 220, 300)]
    clearings += [around(x, y, 140, 140) for (x, y) in MAP_POSTS + CHECKPOINTS]
    solid = maze_grid(passages, clearings)
    walls = wall_rects(solid)
    m = Map("lvLabyrinth", LAB_W, LAB_H, "#ff0f1a10")
    m.image("Background", "#ff0f1a10")
    m.tiles("WallsREF", walls)
    m.tiles("Walls", walls)
    m.group("Instances")
    m.tiles("WallsTopREF", walls)
    m.group("Lights", False)
    m.group("Text")
    m.group("Mouse")
    m.put("Instances", "oCamera", HAND_START[0], HAND_START[1], name="camera",
          follow="oMousePlayer")
    m.put("Instances", "oMousePlayer", HAND_START[0], HAND_START[1], name="hand", lantern=True)
    place_walls(m, walls)
    # The path grid is made from the walls placed before it.
    m.put("Instances", "oEnemyGrid", 0, 0)
    m.put("Instances", "oLabyrinth", 0, 0)
    for n, (x, y) in enumerate(MAP_POSTS, start=1):
        m.put("Instances", "oLabyrinthMapPost", x, y, name="post%d" % n, point=n)
    # Each flower eye stands at the foot of its searchlight; the light names its eye by the
    # eye's place among the room's flower eyes.
    for n, (cx, cy, _, _) in enumerate(SEARCHLIGHTS):
        x, y = cell_centre(cx, cy)
        m.put("Instances", "oFlowerEye", x, y + 40)
    for n, (cx, cy, kind, angle) in enumerate(SEARCHLIGHTS, start=1):
        x, y = cell_centre(cx, cy)
        fields = {"type": kind, "flower": n - 1}
        if angle:
            fields["angle"] = angle
        m.put("Instances", "oFlowerEyeLight", x, y, name="light%d" % n, **fields)
    # Grass in the corridors, away from the places the player must see clearly.
    busy = {((x - WALL) // PITCH, (y - WALL) // PITCH) for (x, y) in MAP_POSTS}
    busy |= {(c[0], c[1]) for c in SEARCHLIGHTS} | set(HOLES) | set(COINS)
    busy |= {PAGE, SPRAY, (0, ROWS - 1)}
    cells = [(cx, cy) for cy in range(ROWS) for cx in range(COLS) if (cx, cy) not in busy]
    rng.shuffle(cells)
    for n, (cx, cy) in enumerate(sorted(cells[:164], key=lambda c: (c[1], c[0])), start=1):
        x, y = cell_centre(cx, cy)
        m.put("Instances", "oColGrass", x - 80, y - 60, 160, 120, name="grass%d" % n, type=-1)
    # The tufts that show where the grass stands (the zones themselves are unseen).
    for (cx, cy) in sorted(cells[:164], key=lambda c: (c[1], c[0])):
        x, y = cell_centre(cx, cy)
        for dx, dy in ((-40, -20), (30, 10), (-10, 40)):
            m.put("Instances", "oTallGrass", x + dx, y + dy)
    for n, (cx, cy) in enumerate(HOLES, start=1):
        x, y = cell_centre(cx, cy)
        m.put("Instances", "oColButton", x - 30, y - 30, 60, 60, name="hole%d" % n, type=n)
    # Gates in passages between two cells, away from the clearings (where a wider opening would
    # let the player round them) and from the cells the player must reach in peace.
    def in_clearing(x, y):
        return any(x0 - WALL <= x <= x1 + WALL and y0 - WALL <= y <= y1 + WALL
                   for (x0, y0, x1, y1) in clearings)
    start_cell = (0, ROWS - 1)
    spots = []
    for pas in sorted(passages, key=lambda p: sorted(p)):
        a, b = sorted(pas)
        if a in busy or b in busy or start_cell in (a, b):
            continue
        ax, ay = cell_centre(*a)
        if a[1] == b[1]:
            x, y, turn = ax + CELL // 2 + WALL // 2, ay, 0
        else:
            x, y, turn = ax, ay + CELL // 2 + WALL // 2, 90
        if not in_clearing(x, y):
            spots.append((x, y, turn))
    for (x, y, turn) in rng.sample(spots, GATES):
        gate = m.put("Instances", "oLabyrinthGate", x, y)
        gate["rotation"] = -turn  # Tiled turns clockwise
    m.put("Instances", "oColButton", EXIT[0] - 60, EXIT[1] - 40, 120, 40, name="exit", type=3)
    for n, (x, y, fields) in enumerate(CAMERA_ZONES, start=1):
        m.put("Instances", "oColCamera", x - 100, y - 80, 200, 160, name="cam%d" % n,
              follow="oMousePlayer", **fields)
    cx, cy = cell_centre(*CHASER)
    m.put("Instances", "oRuviduLabyrinth", cx, cy)
    # A figure pacing between the hedges of a cell closed on its left and right.
    pacer = next(c for c in sorted(cells, key=lambda c: (-c[1], c[0]))
                 if frozenset((c, (c[0] + 1, c[1]))) not in passages
                 and frozenset((c, (c[0] - 1, c[1]))) not in passages
                 and not in_clearing(*cell_centre(*c)))
    x, y = cell_centre(*pacer)
    m.put("Instances", "oGhabbitLabyrinth", x, y)
    # Shows the chaser through whatever is drawn over it.
    m.put("Instances", "oSilhoutte", 0, 0)
    m.put("Instances", "oColText", HAND_START[0] + 40, HAND_START[1] + 40, 40, 20,
          name="noBack", lines="colTextGardenNoBackNow")
    x, y = cell_centre(*SPRAY)
    m.put("Instances", "oColText", x - 20, y - 100, 40, 20, name="spray",
          lines="colTextLabyrinthSpray_0,colTextLabyrinthSpray_1", clue=15)
    x, y = cell_centre(*PAGE)
    m.put("Instances", "oCPage", x, y, name="page", page=14, depthCheck=False, depth=5)
    for n, c in enumerate(COINS, start=1):
        x, y = cell_centre(*c)
        m.put("Instances", "oBunBun", x, y, name="coin%d" % n, type=1)
    m.put("Lights", "oLightLantern", HAND_START[0], HAND_START[1], name="lantern",
          follow="oMousePlayer", aMax=0.7, aMin=0.4, c=14281970, offsety=10)
    m.put("Lights", "oLightLantern", cx, cy, name="chaserLantern", follow="oRuviduLabyrinth",
          aMax=0.5, aMin=0.1, a=0.0, c=14281970, offsety=10)
    m.write()


# --- The tunnels ----------------------------------------------------------------------------------

def screen(name, bg, extra=(), behind=(), sprite_layers=()):
    """A screen of the in-fiction game: `behind` are scenery layers under the instances, `extra`
    object layers over them (those named in `sprite_layers` scenery too)."""
    m = Map(name, 320, 180, bg)
    m.image("Background", bg)
    for l in behind:
        m.group(l, sprites=True)
    m.group("Instances")
    for l in extra:
        m.group(l, sprites=l in sprite_layers)
    m.group("Text")
    m.group("Jumpscare")
    m.group("Mouse")
    return m


# A choice room's two openings (x, y, width, height): the zones, the tunnels drawn over them and the
# leaves that overgrow one of them.
OPENING_LEFT = (40, 50, 80, 90)
OPENING_RIGHT = (200, 50, 80, 90)
TUNNEL_PX = 160  # the tunnel picture's side
LEAF_W, LEAF_H = 40, 36  # the leaf fringe's picture
LEAVES_ACROSS = 5


def tunnel_over(m, opening, name):
    x, y, w, h = opening
    m.put("Tunnels", "sTunnel", x, y, name=name, xscale=w / TUNNEL_PX, yscale=h / TUNNEL_PX)


def leaves_over(m, layer, opening):
    """Fringes of leaves hanging from the top of an opening and growing at its foot, overlapping
    across its width, so that the overgrown opening reads apart from the clear one."""
    x, y, w, h = opening
    step = (w - LEAF_W) / (LEAVES_ACROSS - 1)
    for n in range(LEAVES_ACROSS):
        lx = x + round(n * step)
        m.put(layer, "sTunnelLeaf", lx, y + LEAF_H, yscale=-1.0)  # hanging down from the top
        m.put(layer, "sTunnelLeaf", lx, y + h - LEAF_H)


def choice_room(name, with_cursor=True, sign=False, cue=False, data_numbers=False):
    # The leaves over each opening: the listening cursor clears those of the way on.
    m = screen(name, "#ff101014", extra=("Leaves_L", "Leaves_R"), behind=("Tunnels",),
               sprite_layers=("Leaves_L", "Leaves_R"))
    tunnel_over(m, OPENING_LEFT, "tunnelLeft")
    tunnel_over(m, OPENING_RIGHT, "tunnelRight")
    if sign:
        m.put("Tunnels", "sGardenSign", 160, 170, name="sign")
    leaves_over(m, "Leaves_L", OPENING_LEFT)
    leaves_over(m, "Leaves_R", OPENING_RIGHT)
    if cue:
        m.put("Instances", "oLabyrinthTunnel", 0, 0)
    # Left tunnel 1, right tunnel 0, in every choice room.
    left = {"button": 1} if data_numbers else {}
    m.put("Instances", "oColButton", *OPENING_LEFT, name="left", **left)
    m.put("Instances", "oColButton", *OPENING_RIGHT, name="right")
    if sign:
        m.put("Instances", "oColButton", 140, 130, 40, 40, name="sign")
    if with_cursor:
        m.put("Mouse", "oMouseQmr", 160, 90, name="cursor")
    m.put("Mouse", "oHandAudioWaves", 160, 90)
    m.write()


def passage_room(name, page=False):
    m = screen(name, "#ff0c0c10")
    m.put("Instances", "oColButton", 120, 40, 80, 100)  # the way on, at the passage's end
    if page:
        m.put("Instances", "oCPage", 40, 130, name="page")
        m.put("Instances", "oColButton", 24, 116, 40, 40, name="pageZone")
    m.put("Mouse", "oMouseQmr", 160, 150, name="cursor")
    m.write()


def tunnels():
    m = screen("qmrLabyrinth", "#ff101014")
    m.put("Instances", "oColButton", 100, 40, 120, 100)  # into the tunnels
    m.write()
    choice_room("qmrLabyrinth1", sign=True, cue=True)
    choice_room("qmrLabyrinth2")
    for n in (3, 4, 5):
        choice_room("qmrLabyrinth%d" % n, data_numbers=True)
    for side in "LR":
        for n in ("", "1", "2", "3", "4"):
            passage_room("qmrLabyrinth" + side + n, page=(side + n == "L2"))
    m = screen("qmrLabyrinthWrong", "#ff000000")
    m.put("Instances", "oLabyrinthJumpscare", 0, 0)
    m.write()
    m = screen("qmrLabyrinthEnd", "#ff000000", extra=("Shake",))
    m.put("Instances", "oqmrDoor", 256, 84)
    m.put("Instances", "oColButton", 248, 104, 80, 76, name="door")
    m.put("Instances", "oColButton", 0, 0, 40, 40, name="corner")
    m.put("Shake", "oPoint", 160, 90)
    m.write()


# --- Out of the labyrinth, the portal and the town -------------------------------------------------

def lv_garden_labyrinth2():
    w, h = 640, 540
    walls = [(0, 0, 260, 20), (380, 0, 260, 20), (0, h - 20, w, 20), (0, 20, 20, h - 40),
             (w - 20, 20, 20, h - 40), (20, 20, 180, 200), (440, 20, 180, 200)]
    m = level("lvGardenLabyrinth2", w, h, "#ff121a14", walls)
    m.put("Instances", "oCamera", 320, 460, name="camera")
    m.put("Instances", "oMousePlayer", 320, 460, name="hand")
    place_walls(m, walls)
    m.put("Instances", "oColCamera", 200, 20, 240, 160, name="camZone")
    m.put("Instances", "oColButton", 260, 0, 120, 30)  # the way out
    m.put("Lights", "oLightLantern", 320, 460, name="lantern")
    m.put("Lights", "oLightPost", 320, 240, name="lamp")
    m.write()


def lv_labyrinth_end():
    w, h = 660, 480
    walls = border(w, h)
    m = level("lvLabyrinthEnd", w, h, "#ff0a0a12", walls,
              extra_layers=[("objects", "Boxers", False)])
    m.put("Instances", "oCamera", 330, 420, name="camera")
    m.put("Instances", "oMousePlayer", 330, 420, name="hand")
    place_walls(m, walls)
    m.put("Instances", "oPoint", 330, 295, name="target")
    m.put("Boxers", "oBoxers", 380, 380, name="boxers")
    m.put("Instances", "oPoint", 355, 330, name="revealView")
    m.put("Instances", "oColQuestion", 322, 240, name="void")
    m.put("Instances", "oColButton", 0, 0, 16, 16)  # the room's one zone: its rows read the marker
    m.put("Lights", "oLightLantern", 330, 420, name="lantern")
    m.put("Lights", "oLightLantern", 330, 250, name="voidGlow")
    m.put("Instances", "oRingLabyrinthEnd", 330, 295, name="portal")
    m.put("Instances", "oCTSLabyrinthEnd", 0, 0)
    m.write()


def cinematic(name, bg, w=640, h=360, boxers=False, point=False, extra=()):
    m = level(name, w, h, bg, [])
    m.put("Instances", "oCamera", w // 2, h // 2, name="camera")
    if point:
        m.put("Instances", "oPoint", 330, 295, name="target")
    if boxers:
        m.put("Instances", "oBoxersHeld", w // 2 + 40, h // 2 + 40, name="boxers")
    for (cls, x, y, n) in extra:
        m.put("Instances", cls, x, y, name=n)
    m.write()


# The portal's rooms: its rings, the Hand at it, and the director of the labyrinth's end.
def portal_room(name, hand):
    cinematic(name, "#ff0a0a12", 660, 480, True, name == "lvLabyrinthEnd1",
              [("oRingLabyrinthEnd", 330, 295, "portal"), (hand, 330, 380, "hand"),
               ("oCTSLabyrinthEnd", 0, 0, "")])


def cts_labyrinth_end1():
    # The portal talk: Ruvidu's shot (grass, trees and his ring) and the Boxers' (the other ring).
    m = Map("ctsLabyrinthEnd1", 640, 360, "#ff06060c")
    m.image("Background", "#ff06060c")
    m.image("GrassBG", "#ff10301a")
    m.image("Trees", "#ff0c2414")
    m.image("Ring", "#ff6a2a8a")
    m.image("Ring_1", "#ff2a6a8a", False)
    m.tiles("Walls", [])
    m.group("Instances")
    m.group("Lights")
    m.group("Text")
    m.group("Mouse")
    m.put("Instances", "oCamera", 320, 180, name="camera")
    # The talker stands in the middle of the view; both shots' figures are centred on it.
    m.put("Instances", "oPortalTalk", 320, 180, name="talker")
    m.put("Text", "oTextLabyrinthEnd3", 0, 0)
    m.write()


def lv_portal():
    w, h = 320, 2400
    m = Map("lvPortal", w, h, "#ff1a0a28")
    m.image("Background", "#ff1a0a28")
    m.group("Static", True)
    m.group("Instances")
    m.group("Lights", False)
    m.group("Text")
    m.group("Mouse")
    m.put("Instances", "oCamera", 160, 90, name="camera")
    m.put("Instances", "oMousePlayer", 160, 90, name="hand")
    m.put("Instances", "oBoxers", 200, 60, name="boxers")
    m.put("Instances", "oPortal", 160, 2300)
    m.put("Static", "oPoint", 160, 90)
    m.write()


def lv_dunmere():
    w, h = 1280, 600
    # A street between two rows of houses, the camera held on it; the house at the street's end
    # is the one to knock at.
    houses = [(20, 20, 200, 240), (260, 20, 220, 220), (520, 20, 200, 240), (760, 20, 180, 220),
              (980, 20, 280, 240), (20, 440, 300, 140), (360, 430, 260, 150),
              (660, 440, 300, 140), (1000, 430, 260, 150)]
    walls = border(w, h) + houses
    m = level("lvDunmere", w, h, "#ff2a2e38", walls)
    m.put("Instances", "oCamera", 80, 340, name="camera")
    m.put("Instances", "oMousePlayer", 80, 340, name="hand")
    place_walls(m, walls)
    m.put("Instances", "oColQuestion", 1112, 262, name="houseDoor")
    m.put("Instances", "oColButton", 0, 580, 16, 16)  # the room's one zone: its rows read the marker
    m.put("Instances", "oColCamera", 20, 260, 1240, 170, name="street")
    m.put("Instances", "oRain", 0, 0)
    # Each lamppost makes its own light; the one light placed is the grey one over the house door.
    for x in (240, 500, 740, 960):
        m.put("Instances", "oLamppost", x, 290)
    m.put("Lights", "oLightPost", 1112, 230, name="greyLamp")
    m.write()


def cts_dunmere1():
    m = level("ctsDunmere1", 640, 360, "#ff1c1e26", [],
              extra_layers=[("objects", "Black", True)])
    m.put("Instances", "oCamera", 320, 180, name="camera")
    for n in range(1, 12):
        m.put("Instances", "oRainDrop1", 40 + 52 * n, 40 + (n * 37) % 280, name="drop%d" % n)
    for n in range(1, 6):
        m.put("Black", "oBlack", 0, 0, name="black%d" % n)
    m.write()


def cts_zuzur_credits():
    cinematic("ctsZuzurCredits", "#ff000000", 320, 180)
    # The secret scene's room: wide enough for the view's four places and the last shot at the
    # right end, whose grass and border show only when the scene ends.
    m = level("ctsZuzurCredits1", 1440, 180, "#ff000000", [],
              extra_layers=[("image", "BGGrass", "#ff1c3a20", False),
                            ("image", "Border", "#ff000000", False)])
    m.put("Instances", "oCamera", 160, 90, name="camera")
    m.put("Instances", "oPoint", 160, 90, name="view")
    m.put("Instances", "oCTSCreditsZuzurFull", 160, 170)
    m.put("Instances", "oCTSCreditsVadar", 250, 170)
    m.put("Instances", "oCTSCreditsZuzurFull1", 1112, 0, name="hidden")
    m.write()


ROOMS = {
    "lvWoods": lv_woods,
    "lvGardenDay2Night": lv_garden_day2_night,
    "lvGardenLabyrinth": lv_garden_labyrinth,
    "lvGardenLabyrinth1": lv_garden_labyrinth1,
    "lvLabyrinth": lv_labyrinth,
    "tunnels": tunnels,
    "lvGardenLabyrinth2": lv_garden_labyrinth2,
    "lvLabyrinthEnd": lv_labyrinth_end,
    "lvLabyrinthEnd1": lambda: portal_room("lvLabyrinthEnd1", "oCTSHandFallPortal"),
    "lvLabyrinthEnd2": lambda: portal_room("lvLabyrinthEnd2", "oCTSHandFallPortal1"),
    "ctsLabyrinthEnd": lambda: cinematic("ctsLabyrinthEnd", "#ff06060c",
                                         extra=[("oCTSPortalGrab", 160, 90, "")]),
    "ctsLabyrinthEnd1": cts_labyrinth_end1,
    "lvPortal": lv_portal,
    "lvPortalRestart": lambda: Map("lvPortalRestart", 320, 180, "#ff000000").write(),
    "lvDunmere": lv_dunmere,
    "ctsDunmere1": cts_dunmere1,
    "ctsZuzurCredits": cts_zuzur_credits,
}

if __name__ == "__main__":
    for name in sys.argv[1:] or ROOMS:
        ROOMS[name]()
