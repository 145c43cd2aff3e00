#!/usr/bin/env python3
"""Writes the maps of the flashlight strand (Rida's house, the yard, the streets, the playground,
the close-ups and the film and end screens) into assets/rooms/.

  tools/make_strand_rooms.py            # all of them
  tools/make_strand_rooms.py lvHouse

A walking room is drawn as the floor Rida may walk on, a few rectangles on the 20 px grid; every
cell of the room outside them is wall, written as one oCollision per run of wall cells in a row
(and drawn by the "Walls" tile layer). Exits are corridors of floor running out of the main floor,
their warp zone filling the corridor's last 80 px or more, so that Rida, who walks on by herself in
a warp, stays inside it for the warp's 70 frames. The points where a warp of another room puts her
down are fixed by the rooms' set-up; each lies on floor and outside the room's own warps.

Instances are written in the order the rooms rely on: the camera first, then the walls, then the
room's furniture; lights on the "Lights" layer in the order the presets count them.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_act8_rooms import Map, TILE  # noqa: E402


def level(name, w, h, bg, floors, persistent=True):
    """A walking room: background, walls around the floor, the layers the strand uses."""
    m = Map(name, w, h, bg, persistent)
    m.image("Background", bg)
    walls = wall_runs(w, h, floors)
    m.tiles("Walls", walls)
    m.group("Instances")
    m.group("Collisions")
    m.group("Door")
    m.group("Lights", False)
    m.group("Text")
    m.group("Mouse")
    m.floors = floors
    m.put("Instances", "oCamera", floors[0][0] + floors[0][2] // 2,
          floors[0][1] + floors[0][3] // 2, name="camera")
    for (x, y, ww, hh) in walls:
        m.put("Instances", "oCollision", x, y, ww, hh)
    return m


def screen(name, w=320, h=180, bg="#ff000000", persistent=False):
    """A screen played with the cursor or by a director: no walls."""
    m = Map(name, w, h, bg, persistent)
    m.image("Background", bg)
    m.group("Instances")
    m.group("Lights", False)
    m.group("Text")
    m.group("Mouse")
    return m


def wall_runs(w, h, floors):
    cols, rows = w // TILE, h // TILE
    floor = [[False] * cols for _ in range(rows)]
    for (x, y, ww, hh) in floors:
        for ty in range(y // TILE, (y + hh) // TILE):
            for tx in range(x // TILE, (x + ww) // TILE):
                floor[ty][tx] = True
    runs = []
    for ty in range(rows):
        tx = 0
        while tx < cols:
            if floor[ty][tx]:
                tx += 1
                continue
            start = tx
            while tx < cols and not floor[ty][tx]:
                tx += 1
            runs.append((start * TILE, ty * TILE, (tx - start) * TILE, TILE))
    return runs


def on_floor(m, x, y):
    """Rida's feet (7 x 7 px about her position) lie on the floor."""
    for (fx, fy, fw, fh) in m.floors:
        if fx <= x - 4 and x + 4 <= fx + fw and fy <= y - 4 and y + 4 <= fy + fh:
            return True
    return False


def talk(m, name, x, y, w=40, h=30):
    m.put("Instances", "oColText", x, y, w, h, name=name)


def warp(m, name, x, y, w, h):
    m.put("Instances", "oWarp", x, y, w, h, name=name)


def zone(m, name, x, y, w, h):
    m.put("Instances", "oColButton", x, y, w, h, name=name)


def door(m, name, x, y, w, h):
    m.put("Instances", "oDoor", x, y, w, h, name=name)


def light(m, name, x, y, cls="oLightPost"):
    m.put("Lights", cls, x, y, name=name)


def floor_marker(m, x, y, w, h):
    m.put("Instances", "oFloor", x, y, w, h)


HOUSE_BG = "#ff201c28"
YARD_BG = "#ff1a2a1c"
STREET_BG = "#ff15182a"
PARK_BG = "#ff14201a"


# --- The house ----------------------------------------------------------------------------------

def lv_house():
    m = level("lvHouse", 480, 320, HOUSE_BG, [(20, 20, 360, 280), (380, 200, 100, 40)])
    floor_marker(m, 20, 20, 460, 280)
    m.put("Instances", "oHouseCTS", 100, 100, name="bed")
    zone(m, "bedZone", 140, 80, 40, 40)
    talk(m, "plushie", 200, 30, 30, 30)
    talk(m, "rain", 300, 30, 40, 30)
    talk(m, "books", 30, 180, 40, 40)
    talk(m, "device", 260, 250, 40, 30)
    door(m, "door", 380, 200, 20, 40)
    warp(m, "toLivingRoom", 400, 200, 80, 40)
    m.write()


def lv_house1():
    m = level("lvHouse1", 1040, 480, HOUSE_BG,
              [(20, 100, 920, 280), (180, 0, 40, 100), (620, 380, 40, 100), (940, 200, 100, 40)])
    floor_marker(m, 20, 0, 1020, 480)
    talk(m, "painting", 60, 110, 60, 30)
    talk(m, "television", 700, 300, 60, 40)
    zone(m, "sinkZone", 440, 110, 40, 40)
    warp(m, "toRidasRoom", 180, 0, 40, 80)
    door(m, "frontDoor", 620, 380, 40, 20)
    warp(m, "toYard", 620, 400, 40, 80)
    warp(m, "toMomsRoom", 960, 200, 80, 40)
    m.write()


def lv_house2():
    m = level("lvHouse2", 480, 400, HOUSE_BG, [(100, 100, 360, 280), (0, 140, 100, 40)])
    floor_marker(m, 0, 100, 460, 280)
    m.put("Instances", "oBed", 300, 150, name="momsBed")
    zone(m, "momsBedZone", 260, 190, 60, 30)
    zone(m, "wardrobe", 400, 320, 40, 40)
    talk(m, "pills", 200, 320, 40, 30)
    talk(m, "mirror", 420, 110, 30, 40)
    talk(m, "papers", 320, 330, 40, 30)
    warp(m, "toLivingRoom", 0, 140, 80, 40)
    m.write()


# --- The yard and the streets -------------------------------------------------------------------

def lv_house_outside():
    m = level("lvHouseOutside", 2000, 1600, YARD_BG,
              [(20, 300, 1880, 1280), (1900, 1280, 100, 60), (800, 200, 60, 100),
               (1400, 200, 60, 100)])
    m.put("Instances", "oPoint", 1000, 640, name="point")
    # The yard's zone by the front door goes with the arrival director, which comes after it.
    zone(m, "frontDoor", 613, 420, 40, 20)
    m.put("Instances", "oStreetCTS", 633, 443, name="arrival")
    m.put("Instances", "oSpiritCTS", 560, 400, name="spirit")
    talk(m, "pool", 300, 700, 100, 60)
    talk(m, "car", 1000, 500, 100, 60)
    talk(m, "blockedPath", 1200, 1500, 80, 60)
    # At the front door, above where Rida steps out (the arrival leaves her at (633, 443), the
    # warp at (633, 463)), so that her first press outside is not taken for a look back.
    talk(m, "noGoingBack", 603, 406, 60, 30)
    talk(m, "toolbox", 1500, 700, 40, 40)
    m.put("Instances", "oBushHouse", 500, 420)
    m.put("Instances", "oBushHouse", 760, 420)
    warp(m, "toStreet", 1920, 1280, 80, 60)
    warp(m, "toHidden", 800, 200, 60, 90)
    warp(m, "toHidden1", 1400, 200, 60, 90)
    m.write()


def lv_street():
    m = level("lvStreet", 2400, 320, STREET_BG, [(20, 60, 2360, 200)])
    m.put("Text", "oGhabitt", 0, 156, name="stalker")
    m.put("Instances", "oCTSStreet", 180, 156, name="walkIn")
    zone(m, "end", 2200, 60, 100, 200)
    m.put("Instances", "oSpiritLeaveSide", 1400, 120, name="spirit")
    for n, x in enumerate([500, 1100, 1700], start=1):
        light(m, "light%d" % n, x, 70)
    m.write()


def lv_street_save():
    m = level("lvStreetSave", 960, 480, STREET_BG,
              [(20, 200, 820, 260), (840, 280, 120, 60), (400, 100, 60, 100)])
    zone(m, "newspaper", 200, 210, 40, 30)
    talk(m, "busStop", 600, 210, 60, 30)
    warp(m, "toStreet1", 860, 280, 100, 60)
    warp(m, "toStreet2", 400, 100, 60, 90)
    m.write()


def lv_street1():
    m = level("lvStreet1", 1280, 2480, STREET_BG, [(20, 2300, 1240, 160), (1080, 1200, 160, 1100)])
    zone(m, "start", 40, 2320, 40, 40)
    zone(m, "shoes", 1100, 1300, 100, 100)
    talk(m, "sign", 1100, 1220, 60, 30)
    talk(m, "memory", 600, 2310, 60, 30)
    talk(m, "notTooFar", 30, 2410, 40, 40)
    talk(m, "blockedPath", 1200, 2400, 40, 50)
    talk(m, "missing", 800, 2420, 60, 30)
    m.put("Instances", "oSpirit", 1160, 1800, name="spirit")
    m.put("Instances", "oAudioEmitter", 1160, 1240, name="swing")
    for n, (x, y) in enumerate([(400, 2310), (1100, 2000), (1100, 1500)], start=1):
        light(m, "light%d" % n, x, y)
    m.write()


def lv_street2():
    m = level("lvStreet2", 1720, 360, STREET_BG, [(20, 100, 1600, 160), (1620, 140, 100, 60)])
    zone(m, "stalker", 200, 100, 1200, 160)
    m.put("Instances", "oResetGhabitt", 0, 0, name="reset")
    warp(m, "toStreet1", 1640, 140, 80, 60)
    for n, x in enumerate([400, 800, 1200], start=1):
        light(m, "light%d" % n, x, 110)
    m.write()


def lv_street_hidden():
    m = level("lvStreetHidden", 640, 1000, STREET_BG, [(20, 600, 600, 300), (300, 900, 60, 100)])
    talk(m, "otherSide", 400, 620, 80, 40)
    talk(m, "pickaxe", 100, 860, 40, 30)
    m.put("Instances", "oSpiritLeave", 500, 700, name="spirit")
    warp(m, "toYard", 300, 910, 60, 90)
    light(m, "broken", 300, 640)
    for n, x in enumerate([100, 220, 440, 560], start=1):
        light(m, "purple%d" % n, x, 620, "oLightPostColored")
    m.write()


def lv_street_hidden1():
    m = level("lvStreetHidden1", 740, 1000, STREET_BG, [(20, 600, 700, 300), (400, 900, 60, 100)])
    talk(m, "pickaxe", 200, 620, 40, 30)
    talk(m, "tent", 500, 640, 80, 60)
    talk(m, "food", 600, 850, 40, 30)
    warp(m, "toYard", 400, 910, 60, 90)
    m.write()


# --- The playground -----------------------------------------------------------------------------

def lv_playground():
    m = level("lvPlayground", 2000, 2400, PARK_BG, [(20, 1600, 1900, 700)])
    for n, (x, y) in enumerate([(260, 2180), (320, 2180), (260, 2208), (320, 2208)], start=1):
        m.put("Instances", "oBalls", x, y, name="pit%d" % n)
    for n, (x, y) in enumerate([(420, 2100), (460, 2140), (520, 2060), (380, 1980)], start=1):
        m.put("Instances", "oBall", x, y, name="ball%d" % n)
    m.put("Instances", "oPoint", 290, 2120, name="point")
    m.put("Instances", "oCTSBallPit", 290, 2190, name="ballPit")
    m.put("Mouse", "oMousePop", 200, 2150, name="cursor")
    zone(m, "flashlightZone", 600, 1620, 60, 660)
    zone(m, "footsteps", 900, 1620, 60, 660)
    zone(m, "encounter", 1300, 1620, 60, 660)
    m.put("Instances", "oAudioCue", 800, 1620, 40, 660, name="steps1")
    m.put("Instances", "oAudioCue", 1100, 1620, 40, 660, name="steps")
    for x in range(40, 560, 40):
        m.put("Instances", "oChainFence", x, 1640)
    m.put("Instances", "oChainFenceEnd", 560, 1640)
    m.put("Instances", "oEnemiesOW", 1800, 1680, name="enemy")
    light(m, "light", 700, 1700)
    m.write()


def lv_playground_tunnel():
    # The tunnel Rida walked in the older layout runs left to right along the top; the crawl goes
    # down the shaft from its middle, past the bend at y 885, to where the creature waits.
    m = level("lvPlaygroundTunnel", 1600, 1120, PARK_BG, [(20, 160, 1560, 160), (760, 320, 80, 780)])
    m.group("Blur")
    pieces = ["oTunnel", "oTunnel1", "oTunnelCurve", "oTunnelCurve1", "oTunnelSide",
              "oTunnelCurve2", "oTunnelCurve3", "oTunnelSide1"]
    for n, cls in enumerate(pieces):
        m.put("Instances", cls, 120 + n * 160, 160)
    m.put("Instances", "oSpiderClaw", 1500, 240, name="claw")
    m.put("Instances", "oPoint", 800, 980, name="point")
    m.put("Instances", "oCTSTunnel", 800, 866, name="crawl")
    m.put("Instances", "oCTSSpiderBunny", 800, 1040, name="spiderBunny")
    m.put("Instances", "oSpiderLegs", 750, 1030, name="legs1")
    m.put("Instances", "oSpiderLegs", 850, 1030, name="legs2")
    m.put("Instances", "oAudioCue", 760, 876, 80, 8, name="spider")
    for n, x in enumerate([300, 700, 1100], start=1):
        light(m, "light%d" % n, x, 180)
    m.write()


# --- The close-ups ------------------------------------------------------------------------------

def lv_bed():
    m = screen("lvBed", 640, 180, "#ff30283a", persistent=True)
    m.put("Instances", "oCamera", 320, 90, name="camera")
    m.put("Instances", "oCollisionB", 0, 160, 640, 20)
    m.put("Instances", "oCollisionB", 380, 130, 120, 30)
    m.put("Instances", "oBedKey", 300, 140, name="key")
    m.put("Instances", "oLunchBox", 300, 130, name="box")
    m.put("Instances", "oPencil", 440, 100, name="pencil")
    m.write()


def lv_sink():
    m = screen("lvSink", 320, 360, "#ff283038", persistent=True)
    m.put("Instances", "oPoint", 160, 92, name="point")
    m.put("Instances", "oCamera", 160, 92, name="camera")
    m.put("Instances", "oCameraPosition", 160, 173, name="scroller")
    m.put("Instances", "oFaucet", 160, 150, name="faucet")
    m.put("Instances", "oSinkWater", 160, 200, name="water")
    zone(m, "slot", 140, 180, 40, 24)
    m.put("Instances", "oSinkHolder", 160, 191, name="holder")
    m.write()


def lv_newspaper():
    m = screen("lvNewspaper", 320, 180, "#ff2a2620", persistent=True)
    m.put("Instances", "oCamera", 160, 90, name="camera")
    talk(m, "sightings", 30, 30, 110, 60)
    talk(m, "economy", 180, 30, 110, 60)
    talk(m, "carrots", 90, 100, 140, 60)
    light(m, "lamp", 160, 90)
    m.write()


SHOE_SLOTS = [(64, 84), (98, 84), (141, 84), (177, 84), (224, 84), (256, 84),
              (57, 152), (89, 152), (143, 152), (177, 152), (228, 152), (263, 152)]


def lv_shoes():
    m = screen("lvShoes", 320, 270, "#ff221e26", persistent=True)
    m.put("Instances", "oPoint", 160, 92, name="point")
    m.put("Instances", "oCamera", 160, 92, name="camera")
    m.put("Instances", "oShoes", 0, 0, name="rack")
    for n, (x, y) in enumerate(SHOE_SLOTS, start=1):
        zone(m, "slot%d" % n, x - 12, y - 12, 24, 24)
    # The halves lie jumbled below the rack: pair by frame, the mirrored half of a pair apart.
    starts = [(40, 220), (200, 236), (120, 228), (280, 220), (80, 244), (240, 228),
              (160, 216), (20, 236), (260, 244), (100, 212), (180, 244), (300, 236)]
    halves = [(f, s) for f in range(6) for s in (1, -1)]
    order = [3, 10, 0, 7, 5, 8, 1, 11, 4, 2, 9, 6]
    for n, i in enumerate(order):
        frame, scale = halves[i]
        x, y = starts[n]
        m.put("Instances", "oShoe", x, y, name="shoe%d_%s" % (frame, "r" if scale > 0 else "m"))
    m.put("Instances", "oShoesScan", 0, 0, name="scan")
    m.put("Instances", "oCameraPosition", 160, 173, name="scroller")
    m.put("Mouse", "oMouse", 160, 120, name="cursor")
    m.write()


# --- Screens: the photo intro, the films and the end ---------------------------------------------

def lv_photo_intro():
    m = screen("lvPhotoIntro")
    # The album's border, just above the background; the narration's end takes it away.
    m.layers.insert(1, {"kind": "image", "name": "Border", "colour": "#ff0c0a10", "visible": True})
    m.put("Instances", "oCamera", 160, 90, name="camera")
    m.put("Instances", "oPhotos", 0, 0, name="photo")
    m.put("Text", "oTextIntro", 0, 0, name="narration")
    m.write()


def plain_screen(name, bg="#ff000000"):
    m = screen(name, bg=bg)
    m.put("Instances", "oCamera", 160, 90, name="camera")
    m.write()


def film_screen(name, cls):
    """A screen whose placed director or scene plays it."""
    m = screen(name)
    m.put("Instances", "oCamera", 160, 90, name="camera")
    m.put("Text" if cls.startswith("oText") else "Instances", cls, 0, 0)
    m.write()


def demo_end3():
    m = screen("DEMOEND3")
    m.put("Instances", "oCamera", 160, 90, name="camera")
    light(m, "light", 160, 90)
    m.write()


ROOMS = {
    "lvHouse": lv_house, "lvHouse1": lv_house1, "lvHouse2": lv_house2,
    "lvHouseOutside": lv_house_outside, "lvStreet": lv_street, "lvStreetSave": lv_street_save,
    "lvStreet1": lv_street1, "lvStreet2": lv_street2, "lvStreetHidden": lv_street_hidden,
    "lvStreetHidden1": lv_street_hidden1, "lvPlayground": lv_playground,
    "lvPlaygroundTunnel": lv_playground_tunnel, "lvBed": lv_bed, "lvSink": lv_sink,
    "lvNewspaper": lv_newspaper, "lvShoes": lv_shoes, "lvPhotoIntro": lv_photo_intro,
    "DEMOEND3": demo_end3,
}
FILMS = {"ctsSlide": "oCTSSlide", "lvFlashback": "oTextFlashback", "lvVictims": "oCTSVictims",
         "DEMOEND": "oTextDemoEnd", "CREDITSEND1": "oCreditsDEMO", "CREDITS": "oCreditsStrand"}
SCREENS = ["lvFlashbackEnd", "CREDITSEND", "DEMOEND1", "DEMOEND2", "DEMOEND4",
           "DEMOEND5"]


def main(names):
    for n in names or list(ROOMS) + list(FILMS) + SCREENS:
        if n in ROOMS:
            ROOMS[n]()
        elif n in FILMS:
            film_screen(n, FILMS[n])
        elif n in SCREENS:
            plain_screen(n)
        else:
            sys.exit("no such room: " + n)


if __name__ == "__main__":
    main(sys.argv[1:])
