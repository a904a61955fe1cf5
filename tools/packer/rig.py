"""Skeletons, authored as one SVG drawing that is cut into slots."""

import json
import math

from .atlas import Drawing
from .project import PackError, cached, caller
from .raster import ink_box

_BONE_CHANNELS = ["x", "y", "rotation", "scale_x", "scale_y"]
_SLOT_CHANNELS = ["red", "green", "blue", "alpha", "show"]
_EASES = ["linear", "smooth", "step"]
_SHORTHANDS = {"scale": ["scale_x", "scale_y"], "shade": ["red", "green", "blue"]}


class Animation:
    def __init__(self, rig, name, seconds):
        self._rig, self.name, self.seconds = rig, name, seconds
        self.curves, self.events = [], []

    def key(self, target, ease="smooth", **channels):
        """Keys a bone (x, y: offsets, y up; rotation: counter-clockwise; scale, scale_x, scale_y) or a slot (alpha,
        shade, red, green, blue; show: a picture's name or None). Keys are {time: value}, a list that is spread evenly
        over the animation, or one value."""
        for name, keys in channels.items():
            if not isinstance(keys, dict):
                values = keys if isinstance(keys, (list, tuple)) else [keys]
                keys = {self.seconds * index / max(1, len(values) - 1): value for index, value in enumerate(values)}
            for channel in _SHORTHANDS.get(name, [name]):
                known = self._rig.bones if channel in _BONE_CHANNELS else self._rig.slots
                if target not in known or channel not in _BONE_CHANNELS + _SLOT_CHANNELS or ease not in _EASES:
                    raise PackError(f'{caller()}: cannot key {name} of "{target}" with the ease {ease}')
                self.curves.append((target, channel, "step" if channel == "show" else ease, sorted(keys.items())))
        return self

    def event(self, time, name, text="", number=0, integer=0):
        self.events.append({"time": time, "name": name, "text": text, "number": number, "integer": integer})
        return self


class Rig:
    """Places are in the drawing's own coordinates (y down); `origin` is where the node stands, usually the feet."""

    def __init__(self, origin=(0, 0), defs="", scale=2, mix=0.1):
        self.defs, self.scale, self.mix = defs, scale, mix
        self.bones = {"root": {"parent": None, "at": origin, "sway": 0}}
        self.slots, self.animations, self.areas, self.skins = {}, {}, [], ["default"]

    def bone(self, name, parent="root", at=None, sway=0):
        """A joint. With `sway` (about 1 for hair) it trails behind its parent in a layered model."""
        self.bones[name] = {"parent": parent, "at": self._bone(parent)["at"] if at is None else at, "sway": sway}
        return self

    def slot(self, name, bone, svg=None, alpha=1, additive=False):
        """A layer in front of the earlier ones. `svg` is a fragment, or {picture: fragment} showing the first."""
        self._bone(bone)
        self.slots[name] = {"bone": bone, "alpha": alpha, "additive": additive, "choices": [], "pictures": []}
        return self.skin("default", name, svg) if svg else self

    def part(self, name, parent, at, svg, sway=0, **slot):
        """A bone with a slot of the same name."""
        return self.bone(name, parent, at, sway).slot(name, name, svg, **slot)

    def skin(self, skin, slot, svg):
        """What a slot shows in that skin."""
        if skin not in self.skins:
            self.skins.append(skin)
        layer = self.slots[slot]
        for choice, fragment in (svg if isinstance(svg, dict) else {slot: svg}).items():
            if choice not in layer["choices"]:
                layer["choices"].append(choice)
            layer["pictures"].append((layer["choices"].index(choice), self.skins.index(skin), fragment))
        return self

    def hit_area(self, name, bone, box):
        """A touchable x, y, width, height that moves with the bone."""
        self.areas.append({"name": name, "bone": list(self.bones).index(bone), "rect": self._local(bone, box)})
        return self

    def animation(self, name, seconds):
        self.animations[name] = Animation(self, name, seconds)
        return self.animations[name]

    def alias(self, original, *names):
        """Offers an animation under more names."""
        self.animations |= dict.fromkeys(names, self.animations[original])
        return self

    def _bone(self, name):
        if name not in self.bones:
            raise PackError(f'{caller()}: there is no bone "{name}" yet')
        return self.bones[name]

    def _local(self, bone, box):
        (x, y, width, height), (left, top) = box, self.bones[bone]["at"]
        return [x - left, top - y - height, width, height]

    def _rest_pose(self):
        pose = []
        for bone in self.bones.values():
            (x, y), (left, top) = bone["at"], self.bones[bone["parent"] or "root"]["at"]
            pose += [x - left, top - y, 0, 1, 1]
        for slot in self.slots.values():
            pose += [1, 1, 1, slot["alpha"], 0]
        return pose

    def _curve(self, pose, target, channel, ease, keys, source):
        if channel in _BONE_CHANNELS:
            index = 5 * list(self.bones).index(target) + _BONE_CHANNELS.index(channel)
        else:
            index = 5 * (len(self.bones) + list(self.slots).index(target)) + _SLOT_CHANNELS.index(channel)
        if channel == "show":
            choices = {None: -1} | {name: number for number, name in enumerate(self.slots[target]["choices"])}
            for name in {name for _, name in keys} - choices.keys():
                raise PackError(f'{source}: the slot "{target}" has no picture "{name}"')
            keys = [(time, choices[name]) for time, name in keys]
        offset = pose[index] if channel in ("x", "y") else 0
        return {"channel": index, "ease": _EASES.index(ease),
                "keys": [[round(time, 4), round(value + offset, 3)] for time, value in keys]}

    def _cut_out(self, source):
        """A drawing of each distinct fragment, cropped to its ink."""
        bodies = {fragment: f"<defs>{self.defs}</defs>{fragment}"
                  for slot in self.slots.values() for _, _, fragment in slot["pictures"]}
        boxes = cached(("ink", list(bodies.values())),
                       lambda: json.dumps([ink_box(body, source) for body in bodies.values()]).encode())
        drawings = {}
        for (fragment, body), (x, y, width, height) in zip(bodies.items(), json.loads(boxes.result())):
            left, top = math.floor(x) - 1, math.floor(y) - 1
            box = f"{left} {top} {math.ceil(x + width) + 1 - left} {math.ceil(y + height) + 1 - top}"
            drawings[fragment] = Drawing({"viewBox": box, "data-scale": str(self.scale)}, body, source)
        return drawings

    def export(self, name, source):
        """The skeleton's description, and its drawings by sprite name."""
        bone_index = {bone: index for index, bone in enumerate(self.bones)}
        drawings, pose = self._cut_out(source), self._rest_pose()
        sprites = {fragment: f"{name}#{number}" for number, fragment in enumerate(drawings)}
        document = {
            "mix": self.mix, "skins": self.skins, "pose": pose, "areas": self.areas,
            "bones": [{"name": bone, "sway": about["sway"]}
                      | ({"parent": bone_index[about["parent"]]} if about["parent"] else {})
                      for bone, about in self.bones.items()],
            "slots": [{"name": slot, "bone": bone_index[about["bone"]], "additive": about["additive"],
                       "pictures": [{"choice": choice, "skin": skin, "sprite": sprites[fragment],
                                     "rect": self._local(about["bone"], drawings[fragment].box)}
                                    for choice, skin, fragment in about["pictures"]]}
                      for slot, about in self.slots.items()],
            "animations": [{"name": title, "seconds": clip.seconds, "events": clip.events,
                            "curves": [self._curve(pose, *curve, source) for curve in clip.curves]}
                           for title, clip in self.animations.items()],
        }
        return document, {sprites[fragment]: drawing for fragment, drawing in drawings.items()}
