#!/usr/bin/env python3
"""Checks the packed sprite sheet and lays every screen out from it, as the scenes will.

Reads PicLib.plist with the standard plist reader (not our writer), cuts each frame out of
PicLib.picture and checks: the texture decodes, every frame lies inside it, no two frames
overlap, and, given --frames, each cut frame equals the single frame the packer was fed.
With --out it then composes each screen at the scenes' positions and anchors (y up, origin
bottom-left) and writes one PNG per screen, with the game's texts roughly where the game draws
them, so that the whole set can be looked at together.
"""
import argparse
import os
import plistlib
import re
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFont

W, H = 480, 640
KAI = "/usr/share/fonts/truetype/arphic-gkai00mp/gkai00mp.ttf"


def rect(text):
    nums = [int(v) for v in re.findall(r"-?\d+", text)]
    return nums


def load_sheet(folder):
    with open(os.path.join(folder, "PicLib.plist"), "rb") as f:
        data = plistlib.load(f)
    meta = data["metadata"]
    if meta["format"] != 2:
        sys.exit("plist: expected format 2")
    sheet = Image.open(os.path.join(folder, meta["textureFileName"]))
    sheet.load()
    if sheet.format != "PNG":
        sys.exit("texture: not a PNG")
    sheet = sheet.convert("RGBA")
    if tuple(rect(meta["size"])) != sheet.size:
        sys.exit(f"plist size {meta['size']} differs from texture {sheet.size}")
    frames, boxes = {}, []
    for name, fr in sorted(data["frames"].items()):
        x, y, w, h = rect(fr["frame"])
        if fr["rotated"] or rect(fr["offset"]) != [0, 0] or rect(fr["sourceSize"]) != [w, h]:
            sys.exit(f"{name}: only untrimmed, unrotated frames are expected")
        if x < 0 or y < 0 or x + w > sheet.width or y + h > sheet.height:
            sys.exit(f"{name}: frame {x},{y} {w}x{h} outside the texture")
        for other, (ox, oy, ow, oh) in boxes:
            if x < ox + ow and ox < x + w and y < oy + oh and oy < y + h:
                sys.exit(f"{name}: overlaps {other}")
        boxes.append((name, (x, y, w, h)))
        frames[name] = sheet.crop((x, y, x + w, y + h))
    return frames, sheet.size


def compare(frames, folder):
    names = sorted(os.listdir(folder))
    if names != sorted(frames):
        sys.exit(f"sheet holds {sorted(set(frames) ^ set(names))} differently from {folder}")
    for name in names:
        src = Image.open(os.path.join(folder, name)).convert("RGBA")
        if src.size != frames[name].size or ImageChops.difference(src, frames[name]).getbbox():
            sys.exit(f"{name}: the sheet's pixels differ from the packed frame")


class Screen:
    def __init__(self, frames, fill=(0, 0, 0, 255)):
        self.frames = frames
        self.im = Image.new("RGBA", (W, H), fill)

    def put(self, name, x, y, anchor=(0.5, 0.5), scale=1.0, dx=0, layer=None):
        img = self.frames[name]
        if scale != 1.0:
            img = img.resize((round(img.width * scale), round(img.height * scale)), Image.BILINEAR)
        left = x - anchor[0] * img.width + dx
        bottom = y - anchor[1] * img.height
        target = layer if layer is not None else self.im
        tmp = Image.new("RGBA", target.size, (0, 0, 0, 0))
        tmp.paste(img, (round(left), round(target.height - bottom - img.height)))
        target.alpha_composite(tmp)
        return img.size

    def veil(self, rgba):
        self.im.alpha_composite(Image.new("RGBA", (W, H), rgba))

    def text(self, s, x, y, size, colour=(255, 255, 255), box=None, anchor=(0.5, 0.5)):
        """Rough stand-in for a system-font label: box (w, h) wraps, top-left aligned."""
        font = ImageFont.truetype(KAI, size)
        draw = ImageDraw.Draw(self.im)
        if box is None:
            tw = draw.textlength(s, font=font)
            draw.text((x - anchor[0] * tw, H - y - (1 - anchor[1]) * size), s, font=font,
                      fill=colour)
            return
        bw, bh = box
        left, top = x - anchor[0] * bw, H - (y + (1 - anchor[1]) * bh)
        line, lines = "", []
        for ch in s:
            if ch == "\n" or draw.textlength(line + ch, font=font) > bw:
                lines.append(line)
                line = "" if ch == "\n" else ch
            else:
                line += ch
        lines.append(line)
        for i, ln in enumerate(lines):
            draw.text((left, top + i * size * 1.15), ln, font=font, fill=colour)

    def save(self, folder, name):
        self.im.convert("RGB").save(os.path.join(folder, name + ".png"))


def compose(frames, out):
    os.makedirs(out, exist_ok=True)
    countdown = "倒计时 : 60"

    s = Screen(frames)
    s.put("Start.png", W / 2, H / 2)
    cw, ch = frames["CloseNormal.png"].size
    s.put("CloseNormal.png", W - cw / 2, ch / 2)
    s.put("Startgame.png", W / 2, H * 0.2)
    s.text("一个小小的密室逃脱游戏", W / 2, 8, 14)
    s.save(out, "01-title")

    s = Screen(frames)
    s.put("InserName_BG.png", W / 2, H / 2)
    s.put("InserName_edit.png", W / 2, H * 0.67)
    s.text("无名氏", W / 2, H * 0.67, 29, (255, 0, 0))
    s.text("开始", W / 2, H * 0.3, 96, (255, 0, 0))
    s.save(out, "02-name")

    story = ["你醒来了……\n你发现你身处一个阴暗的密室里，你想不起来你是怎么到这里来的……",
             "你环顾四周，才发现这里根本没有门，你出不去，这时房间里的电视突然亮了。",
             "一个带着面具的人出现在电视里，", "你醒啦，等得我急死了，你都睡了2天了。"]
    nw = frames["next.png"].width
    for i, (pic, extra) in enumerate([("mishi1.png", None), ("mishi2.png", "TV4.png"),
                                      ("mishi3_A.png", "men1_A.png"),
                                      ("mishi3_B.png", "men1_C.png")]):
        s = Screen(frames)
        pw, ph = frames[pic].size
        s.put(pic, W / 2, H / 2)
        base = (W / 2 - pw / 2, H / 2 - ph / 2)
        if extra == "TV4.png":
            s.put(extra, base[0] + 14, base[1] + 439, anchor=(0, 0))
        elif extra:
            s.put(extra, base[0] + 81, base[1] + 249, anchor=(0, 0))
        s.text(story[i], W / 2, 30, 24, box=(W * 0.8, H * 0.3))
        s.put("next.png", W - nw, 30)
        s.save(out, f"03-story-{i}")

    s = Screen(frames)
    for y, label in [(40, "音效"), (120, "背景音乐")]:
        s.put("sliderProgress.png", W / 2, y)
        s.put("sliderTrack.png", W / 2, y)
        s.put("sliderThumb.png", W / 2 + 150 - 18, y)
        s.text(label, W / 2, y + 12, 24)
    for i, item in enumerate(["返回游戏", "重新开始", "退出游戏"]):
        s.text(item, W / 2, H - 20 - 35 * i, 24)
    s.save(out, "04-pause")

    for pressed in (False, True):
        s = Screen(frames)
        s.put("mishi4.png", W / 2, H / 2)
        suffix = "_Click" if pressed else ""
        s.put(f"mishi4_TV{suffix}.png", 111, 412, anchor=(0, 0))
        s.put(f"mishi4_Bed{suffix}.png", 44, 26, anchor=(0, 0))
        s.put(f"mishi4_Window{suffix}.png", 219, 437, anchor=(0, 0))
        s.put("mishi4-key.png", 328, 43, anchor=(0, 0))
        s.text("游戏帮助/暂停", 0, 0, 24, (150, 20, 20), anchor=(0, 0))
        s.text("菜单", W, 0, 24, anchor=(1, 0))
        s.text("物品栏", W, 26, 24, anchor=(1, 0))
        s.text(countdown, 48, H - 26, 24, anchor=(0, 0))
        s.save(out, "05-room-pressed" if pressed else "05-room")

    for k in range(1, 5):
        s = Screen(frames)
        s.put(f"Question-{k}.png", W / 2, H / 2, scale=1.3)
        s.text("下面哪一种气体在常温下是黄绿色的？请选出正确的答案。", 70, 422, 30, (0, 0, 0),
               box=(W * 0.6, 130), anchor=(0, 0))
        for i, opt in enumerate(["A. 氯气", "B. 氮气", "C. 氧气", "D. 氦气"]):
            s.text(opt, W / 2, 422 - 55 * i, 24, (0, 0, 0))
        s.text("退出电视", W / 2, 172, 24)
        s.text(countdown, 48, H - 26, 24, anchor=(0, 0))
        s.save(out, f"06-quiz-{k}")

    for state in ("covered", "searched"):
        s = Screen(frames, (30, 30, 30, 255))
        s.put("Bed.png", W / 2, H / 2)
        if state == "covered":
            s.put("Bed-zhentou.png", 323, 297, anchor=(0, 0))
            s.put("Bed-beizi.png", 50, 147, anchor=(0, 0))
        else:
            s.put("Bed-letter.png", 362, 297, anchor=(0, 0))
        s.text("退出到房间", W / 2, 26, 24)
        s.text("睡觉(补充精力)", W / 2, 52, 24)
        s.text(countdown, 48, H - 26, 24, anchor=(0, 0))
        s.save(out, f"07-bed-{state}")

    s = Screen(frames)
    slots = ["Item-Text1.png", "Item-key1.png"] + ["Item-empty.png"] * 7
    for i, name in enumerate(slots):
        s.put(name, W / 2 + (i % 3 - 1) * 109, H / 2 + (1 - i // 3) * 109)
    s.veil((0, 0, 0, 100))
    s.text("返回", W / 2, 13, 24)
    s.text(countdown, 48, H - 26, 24, anchor=(0, 0))
    s.save(out, "08-bag")
    s = Screen(frames)
    s.put("Item-TextBg.png", W / 2, H / 2)
    s.text("我到这里之后，以前的事情记不太清楚了，脑子也没以前好使了，电视上的问题不难但是我也答不对"
           "几题。还有几十秒我的计时器就要倒数完了，我想我应该不会是被关进这里的第一个，也不会是最后"
           "一个。我想应该是被下药了。\n如果真的有人看到这个字条，兄弟千万不要像我一样放弃生命。",
           W / 2, H / 2, 37, (0, 0, 0), box=(W * 0.9, H * 0.9))
    s.text("返回", W / 2, 13, 24)
    s.save(out, "08-bag-note")
    s = Screen(frames)
    s.put("Item-ItemBg.png", W / 2, H / 2)
    s.put("Item-Key-big.png", W / 2, H * 0.7)
    s.text("一把不知道用途的钥匙", W / 2, H / 2 - 200, 30, box=(W * 0.7, 200))
    s.text("返回", W / 2, 13, 24)
    s.save(out, "08-bag-key")

    s = Screen(frames)
    s.put("Lock.png", W / 2, H / 2)
    s.put("Lock_01.png", 210, 276, anchor=(0, 0))
    s.text("返回", W / 2, 50, 24)
    s.text(countdown, 48, H - 26, 24, anchor=(0, 0))
    s.save(out, "09-lock")

    panels = [("mishi5_01.png", 51, 490), ("mishi5_02.png", 226, 453), ("mishi5_03.png", 258, 449),
              ("mishi5_04.png", 380, 427), ("mishi5_05.png", 225, 71), ("mishi5_06.png", 215, 240)]
    s = Screen(frames)
    s.put("mishi5.png", W / 2, H / 2)
    for name, x, y in panels:
        s.put(name, x, y, anchor=(0, 0))
    s.text("返回房间", W / 2, 50, 24)
    s.text(countdown, 48, H - 26, 24, anchor=(0, 0))
    s.save(out, "10-window")

    s = Screen(frames)
    s.put("mishi5.png", W / 2, H / 2)
    s.veil((85, 174, 100, 201))
    s.text("生死乃兵家常事,大侠请从头再来", W / 2, H / 2, 34, box=(W / 2, H / 2))
    s.text("从头再来", W / 2, H / 2, 24)
    s.text("累觉不爱，放弃治疗", W / 2, H / 2 - 40, 24)
    s.save(out, "11-gameover")

    lines = {0: None, 3: None, 6: None, 9: "当你走出门口，往回看的时候，才发现后面什么都没有。你只是站在草丛里。"}
    for t, line in lines.items():
        slide = 400 * min(t, 6) / 6
        zoom = 1 + max(0, min(t - 5, 4)) / 4
        layer = Image.new("RGBA", (W, H), (0, 0, 0, 255))
        s = Screen(frames)
        s.put("Game_win_back.png", W / 2, H / 2, layer=layer)
        s.put("Game_win_wall.png", W / 2, H / 2, layer=layer)
        s.put("Game_win_door.png", W / 2, H / 2, dx=slide, layer=layer)
        s.put("Game_win_wall2.png", 409, 0, anchor=(0, 0), layer=layer)
        if zoom != 1:
            big = layer.resize((round(W * zoom), round(H * zoom)), Image.BILINEAR)
            left, top = (big.width - W) // 2, (big.height - H) // 2
            layer = big.crop((left, top, left + W, top + H))
        s.im = layer
        if line:
            s.text(line, W / 2, H / 2, 34, box=(W, H / 3))
        s.save(out, f"12-ending-t{t}")


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--sheet", required=True, help="folder with PicLib.plist and PicLib.picture")
    ap.add_argument("--frames", help="folder with the single frames the packer was fed")
    ap.add_argument("--out", help="folder for the composed screens")
    a = ap.parse_args()
    frames, size = load_sheet(a.sheet)
    if a.frames:
        compare(frames, a.frames)
    print(f"sheet ok: {len(frames)} frames in {size[0]} x {size[1]}")
    if a.out:
        compose(frames, a.out)


if __name__ == "__main__":
    main()
