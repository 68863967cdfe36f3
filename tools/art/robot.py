"""Draws Zefo, the drawing robot, in every heading and pose.

Each frame is two pictures on the same 160 x 160 canvas with the same pivot (the tip of the
crayon, where the robot stands on its grid point):
  Robot/Body/<frame>.svg  the robot itself, never tinted;
  Robot/Pen/<frame>.svg   the crayon and the antenna light, drawn white so that the pen
                          colour tint colours them; it sorts above the body.
The robot is modelled as a few round parts around a vertical axis, so one function draws all
headings: yaw 0 faces the viewer (South), 90 faces right (East), 180 away (North).
"""

import math
import os

from svgkit import (INK, WHITE, SKY, SKY_DARK, SKY_LIGHT, YELLOW, PINK, CORAL, EYE, TINT_SHADE,
                    ROBOT_OUTLINE, Svg, heart_d, num, root)

SIZE = 160
TIP = (80.0, 142.0)  # crayon tip on the ground: the pivot
PIVOT = (TIP[0] / SIZE, (SIZE - TIP[1]) / SIZE)
PIXELS_PER_UNIT = 80  # the robot is two units tall: one grid cell
ORBIT = 12.0  # the body stands this far behind the crayon tip
FLAT = 0.5  # ground foreshortening of the top view

HEADINGS = {
    "South": 0, "SouthEast": 45, "East": 90, "NorthEast": 135,
    "North": 180, "NorthWest": 225, "West": 270, "SouthWest": 315,
}


class Pose:
    """Everything a frame may change. Defaults are the calm idle robot."""

    def __init__(self, **kw):
        self.yaw = 0.0
        self.lift = 0.0  # whole robot raised off the ground (jump), pixels
        self.bob = 0.0  # head and body down by this much (breathing, squash)
        self.squash = 0.0  # body wider and lower
        self.tilt = 0.0  # head tilt, degrees (positive leans to the viewer's right)
        self.eyes = "open"  # open, closed, happy, sad, wide, look_left, look_right, up
        self.mouth = "smile"  # smile, open, flat, sad, o, none
        self.antenna = 0.0  # 0 upright, 1 drooping to the side, -1 to the other side
        self.arms = "hold"  # hold, up, wave, point, down, press, reach
        self.feet = (0.0, 0.0)  # left, right foot raised by
        self.pen = True  # crayon held at the tip (False: crayon goes with the hands)
        self.tear = None  # (dy) tear under an eye
        self.blush = True
        self.sway = 0.0  # whole robot swings, degrees (hanging from a finger)
        self.holding_pin = False
        self.__dict__.update(kw)


def dirvec(yaw):
    a = math.radians(yaw)
    return math.sin(a), math.cos(a)  # x to the right, y toward the viewer


def ground(x, y):
    """A ground-plane offset on screen."""
    return x, y * FLAT


class Robot:
    def __init__(self, pose):
        self.p = pose
        fx, fy = dirvec(pose.yaw)
        gx, gy = ground(-ORBIT * fx, -ORBIT * fy)
        self.fx, self.fy = fx, fy
        self.cx = TIP[0] + gx  # body axis on the ground
        self.gy = TIP[1] + gy
        lift = pose.lift
        self.body_bottom = self.gy - 4 - lift
        self.body_top = self.gy - 48 + pose.bob + pose.squash - lift
        self.body_w = 31 + pose.squash * 0.8
        self.head_bottom = self.body_top + 7
        self.head_top = self.head_bottom - 56
        self.head_cy = (self.head_top + self.head_bottom) / 2
        self.stroke = dict(stroke=INK, stroke_width=ROBOT_OUTLINE, stroke_linejoin="round",
                           stroke_linecap="round")

    def at(self, rel, radius):
        """Screen x of a point on a round part, and how much it faces the viewer (-1..1)."""
        fx, fy = dirvec(self.p.yaw + rel)
        return self.cx + radius * fx, fy

    def sway(self):
        return f"rotate({num(self.p.sway)} {num(self.cx)} {num(self.head_top)})"

    def head_turn(self):
        return f"rotate({num(self.p.tilt)} {num(self.cx)} {num(self.head_bottom)})"

    # Hands and crayon.
    def hands(self):
        p = self.p
        cx, bt, bb, hb = self.cx, self.body_top, self.body_bottom, self.head_bottom
        grip_y = TIP[1] - p.lift - 25
        on_pen = ((TIP[0] - 10, grip_y), (TIP[0] + 10, grip_y))
        if p.arms == "hold":
            if self.fy < -0.3:  # facing away: hands in front, out of sight
                return ((cx - 14 * self.fx - 16, bt + 22), (cx - 14 * self.fx + 16, bt + 22))
            return on_pen
        if p.arms == "up":
            return ((cx - 47, hb - 46), (cx + 47, hb - 46))
        if p.arms == "wave":
            return (on_pen[0], (cx + 48, hb - 44))
        if p.arms == "point":
            return (on_pen[0], (cx + 50, hb - 40))
        if p.arms == "reach":
            return ((cx - 24, self.head_top - 3), (cx + 24, self.head_top - 3))
        if p.arms == "press":
            return ((cx - 12, TIP[1] - 8), (cx + 12, TIP[1] - 8))
        return ((cx - 40, bb - 4), (cx + 40, bb - 4))  # down

    def crayon(self):
        """(tip point, angle) of the crayon, or None when it cannot be seen."""
        p = self.p
        if p.pen and p.arms in ("hold", "wave", "point"):
            if self.fy < -0.3:
                return None
            return (TIP[0], TIP[1] - p.lift), 0.0
        hand = self.hands()[1]
        if p.arms in ("down", "press"):
            return (hand[0] + 3, hand[1] + 14), 10.0
        if p.arms == "reach":
            return (hand[0] + 15, hand[1] - 15), 220.0
        # Held up in the right hand, point first.
        return (hand[0] + 9, hand[1] - 20), 205.0

    def draw_arm(self, svg, side):
        hand = self.hands()[0 if side < 0 else 1]
        sx = self.cx + side * (self.body_w - 5) * max(0.35, abs(self.fy)) + self.fx * 4
        sy = self.body_top + 14
        bulge = 3 if self.p.arms == "hold" else 7
        mx = (sx + hand[0]) / 2 + side * bulge
        my = (sy + hand[1]) / 2 + 3
        d = f"M{num(sx)} {num(sy)} Q{num(mx)} {num(my)} {num(hand[0])} {num(hand[1])}"
        line = dict(fill="none", stroke_linecap="round", stroke_linejoin="round")
        svg.path(d, stroke=INK, stroke_width=12, **line)
        svg.path(d, stroke=SKY_DARK, stroke_width=12 - ROBOT_OUTLINE * 1.4, **line)
        svg.circle(hand[0], hand[1], 7.5, fill=SKY, **self.stroke)

    def arm_in_front(self, side):
        _, toward = self.at(90 * side, 1)
        if self.p.arms in ("up", "reach", "down", "wave", "point", "press"):
            return toward > -0.5
        return self.fy > -0.3 and toward > -0.75

    def draw_body(self):
        p = self.p
        svg = Svg(SIZE, SIZE)
        cx, gy = self.cx, self.gy
        shrink = max(0.55, 1 - p.lift / 40)
        svg.ellipse(TIP[0] + (cx - TIP[0]) * 0.5, gy + 2, 37 * shrink, 9 * shrink, fill=INK,
                    opacity=0.14)
        with svg.group(transform=self.sway()) if p.sway else _nothing():
            self._draw_figure(svg)
        return svg

    def _draw_figure(self, svg):
        p = self.p
        cx = self.cx
        st = self.stroke
        back, front = [], []
        for i, side in enumerate((-1, 1)):
            x, toward = self.at(90 * side, 14)
            y = self.gy - 2 - p.feet[i] - p.lift + toward * 3
            (front if toward >= 0 else back).append((toward, "foot", x, y))
        ears = []
        for side in (-1, 1):
            x, toward = self.at(90 * side, 44)
            ears.append((toward, "ear", x, self.head_cy + 3))
        kx, ktoward = self.at(180, self.body_w - 6)
        (front if ktoward > 0.3 else back).append((ktoward, "key", kx,
                                                   (self.body_top + self.body_bottom) / 2))
        arms_front = [side for side in (-1, 1) if self.arm_in_front(side)]
        arms_back = [side for side in (-1, 1) if side not in arms_front]

        def part(item):
            toward, kind, x, y = item
            if kind == "foot":
                svg.ellipse(x, y, 12, 7.5, fill=SKY_DARK, **st)
            elif kind == "ear":
                svg.ellipse(x, y, 5.5 + 3.5 * max(0.0, toward), 9.5, fill=YELLOW, **st)
            elif kind == "key":
                self.draw_key(svg, x, y)

        for item in sorted(back):
            part(item)
        for side in arms_back:
            self.draw_arm(svg, side)
        for item in sorted(front):
            if item[1] == "foot":
                part(item)
        # Body: a barrel seen a little from above, with a heart light on the chest.
        bt, bb, bw = self.body_top, self.body_bottom, self.body_w
        svg.rect(cx - bw, bt, bw * 2, bb - bt, 17, fill=SKY, **st)
        svg.path(f"M{num(cx - bw + 9)} {num(bb - 7)} h{num(bw * 2 - 18)}", fill="none",
                 stroke=SKY_DARK, stroke_width=4, stroke_linecap="round")
        if self.fy > -0.3:
            hx, _ = self.at(0, bw * 0.6)
            k = 0.5 + 0.5 * max(0.0, self.fy)
            svg.path(heart_d(hx, bt + 14, 5.5 * k + 1), fill=PINK, stroke=INK, stroke_width=2.4,
                     stroke_linejoin="round")
        for item in sorted(front):
            if item[1] != "foot":
                part(item)
        behind_head = p.arms == "reach"
        if behind_head:
            for side in arms_front:
                self.draw_arm(svg, side)
        with svg.group(transform=self.head_turn()) if p.tilt else _nothing():
            self.draw_antenna_stalk(svg)
            for item in sorted(ears):
                if item[0] <= 0.05:
                    part(item)
            svg.rect(cx - 42, self.head_top, 84, self.head_bottom - self.head_top, 28, fill=SKY,
                     **st)
            svg.ellipse(cx - 10, self.head_top + 10, 22, 5.5, fill=SKY_LIGHT)
            self.draw_face(svg)
            for item in sorted(ears):
                if item[0] > 0.05:
                    part(item)
        if not behind_head:
            for side in arms_front:
                self.draw_arm(svg, side)
        if p.holding_pin:
            hand = self.hands()[0]
            if p.arms == "press":
                self.draw_pin(svg, (self.hands()[1][0] + hand[0]) / 2, hand[1] - 6)
            else:
                self.draw_pin(svg, hand[0] - 2, hand[1] - 14)

    def draw_pin(self, svg, x, y):
        svg.path(f"M{num(x)} {num(y + 4)} L{num(x)} {num(y + 16)}", fill="none", stroke=INK,
                 stroke_width=3, stroke_linecap="round")
        svg.ellipse(x, y, 9, 6, fill=CORAL, **self.stroke)

    def antenna_top(self):
        d = self.p.antenna
        base = (self.cx, self.head_top + 1)
        angle = math.radians(d * 70)
        return base, (base[0] + 17 * math.sin(angle) * 1.2,
                      base[1] - 17 * math.cos(angle) + abs(d) * 3)

    def draw_antenna_stalk(self, svg):
        base, top = self.antenna_top()
        svg.path(f"M{num(base[0])} {num(base[1])} Q{num(base[0])} {num(base[1] - 9)} "
                 f"{num(top[0])} {num(top[1])}", fill="none", stroke=INK,
                 stroke_width=ROBOT_OUTLINE, stroke_linecap="round")

    def draw_face(self, svg):
        p = self.p
        fx, fy = self.fx, self.fy
        top, bottom, hx = self.head_top, self.head_bottom, self.cx
        if fy < -0.3:
            # Back of the head: a small speaker grille.
            bx = hx - 20 * fx
            k = max(0.3, -fy)
            for i in (-1, 0, 1):
                svg.path(f"M{num(bx - 9 * k)} {num((top + bottom) / 2 + 3 + i * 7)} h{num(18 * k)}",
                         fill="none", stroke=SKY_DARK, stroke_width=4, stroke_linecap="round")
            return
        k = 0.5 + 0.5 * max(0.0, fy)  # the visor narrows as the robot turns
        vcx = hx + 25 * fx
        vw = 31 * k + 4
        vtop = top + 12
        vbottom = bottom - 10
        svg.rect(vcx - vw, vtop, vw * 2, vbottom - vtop, 14, fill=INK)
        ey = vtop + (vbottom - vtop) * 0.42
        gap = 13 * (0.45 + 0.55 * max(0.0, fy))
        eye_w = 6.5 * (0.6 + 0.4 * max(0.0, fy))
        for side in (-1, 1):
            self.draw_eye(svg, vcx + side * gap + fx * 2, ey, eye_w, side)
        if p.blush and fy > 0.2:
            for side in (-1, 1):
                svg.ellipse(vcx + side * (gap + 9), ey + 10, 4.5, 2.6, fill=PINK, opacity=0.9)
        self.draw_mouth(svg, vcx + 3 * fx, ey + 12)
        if p.tear is not None:
            svg.path(_drop_d(vcx - gap, ey + 10 + p.tear, 3.2), fill=SKY_LIGHT)

    def draw_eye(self, svg, x, y, w, side):
        kind = self.p.eyes
        line = dict(fill="none", stroke=EYE, stroke_width=3.6, stroke_linecap="round",
                    stroke_linejoin="round")
        if kind == "closed":
            svg.path(f"M{num(x - w)} {num(y + 1)} Q{num(x)} {num(y + 5)} {num(x + w)} {num(y + 1)}",
                     **line)
        elif kind == "happy":
            svg.path(f"M{num(x - w)} {num(y + 3)} Q{num(x)} {num(y - 6)} {num(x + w)} {num(y + 3)}",
                     **line)
        elif kind == "sad":
            svg.ellipse(x, y + 1.5, w * 0.8, 6.5, fill=EYE)
            # A lid drooping toward the outer corner.
            hi, lo = (y - 7, y - 1.5) if side < 0 else (y - 1.5, y - 7)
            svg.path(f"M{num(x - w - 1)} {num(hi)} L{num(x + w + 1)} {num(lo)} "
                     f"L{num(x + w + 1)} {num(y - 9)} L{num(x - w - 1)} {num(y - 9)} Z", fill=INK)
        else:
            dx, dy, ry, wx = 0.0, 0.0, 8.0, w
            if kind == "look_left":
                dx = -2.5
            elif kind == "look_right":
                dx = 2.5
            elif kind == "up":
                dy = -2.0
            elif kind == "wide":
                ry, wx = 9.5, w * 1.1
            svg.ellipse(x + dx, y + dy, wx, ry, fill=EYE)
            svg.circle(x + dx + wx * 0.3, y + dy - ry * 0.4, 2.1, fill=WHITE)

    def draw_mouth(self, svg, x, y):
        kind = self.p.mouth
        line = dict(fill="none", stroke=EYE, stroke_width=3, stroke_linecap="round")
        if kind == "smile":
            svg.path(f"M{num(x - 5)} {num(y - 1)} Q{num(x)} {num(y + 3.5)} {num(x + 5)} {num(y - 1)}",
                     **line)
        elif kind == "open":
            svg.path(f"M{num(x - 6)} {num(y - 2)} Q{num(x)} {num(y + 8)} {num(x + 6)} {num(y - 2)} Z",
                     fill=PINK, stroke=EYE, stroke_width=2.2, stroke_linejoin="round")
        elif kind == "sad":
            svg.path(f"M{num(x - 5)} {num(y + 2)} Q{num(x)} {num(y - 3)} {num(x + 5)} {num(y + 2)}",
                     **line)
        elif kind == "flat":
            svg.path(f"M{num(x - 4)} {num(y)} h8", **line)
        elif kind == "o":
            svg.ellipse(x, y + 0.5, 2.8, 3.4, fill="none", stroke=EYE, stroke_width=2.6)

    def draw_key(self, svg, x, y):
        # A wind-up key on the back; it points away from the face.
        fx = self.fx
        reach = 13 * max(0.35, abs(fx)) * (1 if fx >= 0 else -1) if abs(fx) > 0.2 else 0.0
        kx = x - reach
        svg.path(f"M{num(x)} {num(y)} L{num(kx)} {num(y)}", fill="none", stroke=INK,
                 stroke_width=6, stroke_linecap="round")
        # Seen from the side the two wings are above and below the stem, from behind beside it.
        side, back = abs(fx), abs(self.fy)
        for k in (-1, 1):
            svg.ellipse(kx + k * 9 * back, y - 3 * back + k * 7 * side, 4 + 3 * side + 5 * back,
                        4 + 3 * side + 2 * back, fill=YELLOW, **self.stroke)
        if back > 0.5:
            svg.circle(kx, y - 3 * back, 4.5, fill=YELLOW, **self.stroke)

    # The tinted layer: crayon and antenna light.
    def draw_pen(self):
        p = self.p
        svg = Svg(SIZE, SIZE)
        outline = dict(stroke=INK, stroke_width=ROBOT_OUTLINE * 0.7, stroke_linejoin="round")
        with svg.group(transform=self.sway()) if p.sway else _nothing():
            crayon = self.crayon()
            if crayon is not None:
                self.draw_crayon(svg, crayon[0], crayon[1], outline)
            _, top = self.antenna_top()
            with svg.group(transform=self.head_turn()) if p.tilt else _nothing():
                svg.circle(top[0], top[1], 8.5, fill=WHITE, **outline)
                svg.circle(top[0] + 2.6, top[1] + 2.6, 2.4, fill=TINT_SHADE)
        return svg

    def draw_crayon(self, svg, tip, angle, outline):
        x, y = tip
        w, cone, length = 7.5, 11, 34
        top = y - length
        shape = (f"M{num(x)} {num(y)} L{num(x - w)} {num(y - cone)} L{num(x - w)} {num(top + 4)} "
                 f"Q{num(x - w)} {num(top)} {num(x - w + 4)} {num(top)} L{num(x + w - 4)} {num(top)} "
                 f"Q{num(x + w)} {num(top)} {num(x + w)} {num(top + 4)} L{num(x + w)} {num(y - cone)} Z")
        with svg.group(transform=f"rotate({num(angle)} {num(x)} {num(y)})") if angle else _nothing():
            svg.path(shape, fill=WHITE, **outline)
            # Paper wrapper bands: a shade of the tint.
            svg.rect(x - w + 2.2, top + 7, (w - 2.2) * 2, 5, fill=TINT_SHADE)
            svg.rect(x - w + 2.2, y - cone - 8, (w - 2.2) * 2, 4, fill=TINT_SHADE)
            svg.path(f"M{num(x - w + 1.5)} {num(y - cone + 1)} L{num(x + w - 1.5)} {num(y - cone + 1)}",
                     fill="none", stroke=INK, stroke_width=2.4, stroke_linecap="round")


class _nothing:
    def __enter__(self):
        return None

    def __exit__(self, *exc):
        return False


def _drop_d(x, y, r):
    return (f"M{num(x)} {num(y - r * 2.2)} Q{num(x + r * 1.1)} {num(y - r * 0.6)} {num(x + r)} {num(y)} "
            f"A{num(r)} {num(r)} 0 0 1 {num(x - r)} {num(y)} Q{num(x - r * 1.1)} {num(y - r * 0.6)} "
            f"{num(x)} {num(y - r * 2.2)} Z")


def frames():
    """Frame name -> pose."""
    out = {}
    for name, yaw in HEADINGS.items():
        out[f"Idle_{name}_0"] = Pose(yaw=yaw)
        out[f"Idle_{name}_1"] = Pose(yaw=yaw, bob=1.5)
        out[f"Idle_{name}_2"] = Pose(yaw=yaw, eyes="closed")
    for name in ("South", "East", "North", "West"):
        yaw = HEADINGS[name]
        out[f"Move_{name}_0"] = Pose(yaw=yaw, feet=(5, 0), bob=1)
        out[f"Move_{name}_1"] = Pose(yaw=yaw, lift=1.5)
        out[f"Move_{name}_2"] = Pose(yaw=yaw, feet=(0, 5), bob=1)
        out[f"Move_{name}_3"] = Pose(yaw=yaw, lift=1.5)
    out["Happy_0"] = Pose(squash=4, bob=3, eyes="happy", mouth="open")
    out["Happy_1"] = Pose(lift=11, arms="up", eyes="happy", mouth="open", pen=False)
    out["Happy_2"] = Pose(lift=4, arms="up", eyes="happy", mouth="open", antenna=0.25, pen=False)
    out["Sad_0_0"] = Pose(eyes="sad", mouth="sad", antenna=0.9, bob=3, arms="down", pen=False)
    out["Sad_0_1"] = Pose(eyes="sad", mouth="sad", antenna=1.0, bob=4, arms="down", pen=False)
    out["Sad_1_0"] = Pose(eyes="sad", mouth="sad", antenna=-0.9, bob=3, tear=0, tilt=-6)
    out["Sad_1_1"] = Pose(eyes="sad", mouth="sad", antenna=-1.0, bob=4, tear=5, tilt=-6)
    out["Sad_2_0"] = Pose(eyes="closed", mouth="sad", antenna=0.8, bob=4, tilt=8)
    out["Sad_2_1"] = Pose(eyes="sad", mouth="sad", antenna=0.9, bob=5, tilt=8)
    out["Sleep_0"] = Pose(eyes="closed", mouth="flat", antenna=0.7, bob=3, tilt=7, blush=False)
    out["Sleep_1"] = Pose(eyes="closed", mouth="o", antenna=0.8, bob=5, tilt=8, blush=False)
    # Stamp: a hop and a stomp on the spot where the stamp appears.
    out["Stamp_0"] = Pose(squash=5, bob=3, eyes="happy", mouth="smile")
    out["Stamp_1"] = Pose(lift=11, arms="up", eyes="wide", mouth="o", pen=False)
    out["Stamp_2"] = Pose(squash=7, bob=4, arms="down", eyes="closed", mouth="flat", pen=False,
                          antenna=0.2)
    out["Stamp_3"] = Pose(eyes="happy", mouth="open")
    # Sticker: a push pin lifted and pressed into the paper.
    out["Sticker_0"] = Pose(arms="reach", eyes="up", mouth="o", pen=False, holding_pin=True)
    out["Sticker_1"] = Pose(squash=5, bob=5, arms="press", eyes="closed", mouth="flat", pen=False,
                            holding_pin=True)
    out["Sticker_2"] = Pose(eyes="happy", mouth="smile")
    out["Dragged_0"] = Pose(lift=11, arms="up", eyes="wide", mouth="o", feet=(3, 6), sway=-6,
                            pen=False, antenna=-0.3)
    out["Dragged_1"] = Pose(lift=12, arms="up", eyes="wide", mouth="o", feet=(6, 3), sway=6,
                            pen=False, antenna=0.3)
    out["ShowingOnTask_0"] = Pose(arms="point", eyes="look_right", mouth="smile", tilt=4)
    out["ShowingOnTask_1"] = Pose(arms="point", eyes="look_right", mouth="open", tilt=4, bob=1.5)
    out["Wait_0"] = Pose(eyes="up", mouth="flat", feet=(0, 3))
    out["Wait_1"] = Pose(eyes="up", mouth="flat", antenna=0.15)
    # Funny idles, one per "funnyBlend" value 0 to 4.
    out["Funny_0_0"] = Pose(arms="wave", mouth="open", eyes="happy")
    out["Funny_0_1"] = Pose(arms="wave", mouth="open", eyes="happy", tilt=5)
    out["Funny_1_0"] = Pose(eyes="look_left", mouth="smile")
    out["Funny_1_1"] = Pose(eyes="look_right", mouth="smile")
    out["Funny_2_0"] = Pose(antenna=-0.6, tilt=-8, mouth="open")
    out["Funny_2_1"] = Pose(antenna=0.6, tilt=8, mouth="open")
    out["Funny_3_0"] = Pose(feet=(6, 0), sway=-5, eyes="happy", arms="up", pen=False)
    out["Funny_3_1"] = Pose(feet=(0, 6), sway=5, eyes="happy", arms="up", pen=False)
    out["Funny_4_0"] = Pose(arms="up", eyes="closed", mouth="open", lift=2, pen=False)
    out["Funny_4_1"] = Pose(eyes="closed", mouth="flat", bob=2)
    return out


def main():
    base = os.path.join(root(), "SceneW4", "Textures", "Robot")
    for folder in ("Body", "Pen"):
        path = os.path.join(base, folder)
        if os.path.isdir(path):
            for f in os.listdir(path):
                os.remove(os.path.join(path, f))
    for name, pose in frames().items():
        robot = Robot(pose)
        robot.draw_body().save(os.path.join(base, "Body", name + ".svg"), pivot=PIVOT,
                                 pixels_per_unit=PIXELS_PER_UNIT)
        robot.draw_pen().save(os.path.join(base, "Pen", name + ".svg"), pivot=PIVOT,
                                pixels_per_unit=PIXELS_PER_UNIT)


if __name__ == "__main__":
    main()
