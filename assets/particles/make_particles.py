"""Draws the particle textures and writes the two particle files the game loads.

blood.plist: a short burst of dark red drops thrown up from the start button that rain down.
smoke3.plist: endless puffs of green-grey gas pouring down out of a vent and spreading.
Each file carries its texture inline (base64 of a gzipped PNG), under its own file name.
Usage: make_particles.py OUTPUT_DIR
"""

import base64
import gzip
import io
import math
import plistlib
import random
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter

GL_SRC_ALPHA = 770
GL_ONE_MINUS_SRC_ALPHA = 771


def drop_texture():
    """A round drop, white so the vertex colour tints it, lit from the top left."""
    size, ss = 32, 4
    big = size * ss
    alpha = Image.new("L", (big, big), 0)
    ImageDraw.Draw(alpha).ellipse((3 * ss, 3 * ss, (size - 3) * ss, (size - 3) * ss), fill=255)
    shade = Image.new("L", (big, big), 0)
    pixels = shade.load()
    for y in range(big):
        for x in range(big):
            # Brighter towards the top-left highlight, darker at the opposite rim.
            d = math.hypot(x - big * 0.36, y - big * 0.34) / big
            pixels[x, y] = max(0, min(255, int(255 - 260 * d)))
    rgb = Image.merge("RGB", (shade, shade, shade))
    img = rgb.convert("RGBA")
    img.putalpha(alpha.filter(ImageFilter.GaussianBlur(ss * 0.8)))
    return img.resize((size, size), Image.LANCZOS)


def puff_texture():
    """A soft, lumpy cloud puff that fades to nothing well inside the square's edges."""
    size = 64
    rng = random.Random(3)
    density = Image.new("L", (size, size), 0)
    for _ in range(14):
        r = rng.uniform(6, 12)
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(0, 14)
        cx = size / 2 + d * math.cos(a)
        cy = size / 2 + d * math.sin(a)
        blob = Image.new("L", (size, size), 0)
        ImageDraw.Draw(blob).ellipse((cx - r, cy - r, cx + r, cy + r), fill=rng.randint(40, 80))
        density = ImageChops.add(density, blob)
    density = density.filter(ImageFilter.GaussianBlur(6))
    mask = Image.new("L", (size, size), 0)
    pixels = mask.load()
    for y in range(size):
        for x in range(size):
            d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) / (size / 2)
            pixels[x, y] = int(255 * max(0.0, 1.0 - d * d))
    alpha = ImageChops.multiply(density, mask)
    tone = density.point(lambda v: 215 + v * 40 // 255)
    img = Image.merge("RGB", (tone, tone, tone)).convert("RGBA")
    img.putalpha(alpha)
    return img


def embedded(img):
    png = io.BytesIO()
    img.save(png, format="PNG", optimize=True)
    packed = gzip.compress(png.getvalue(), compresslevel=9, mtime=0)
    return base64.b64encode(packed).decode("ascii")


def colour(prefix, r, g, b, a):
    return {prefix + "Red": r, prefix + "Green": g, prefix + "Blue": b, prefix + "Alpha": a}


def emitter(name, texture, **values):
    """Every key the engine reads, with neutral defaults that the effect overrides."""
    plist = {
        "configName": name,
        "emitterType": 0,
        "duration": -1.0,
        "maxParticles": 100,
        "particleLifespan": 1.0,
        "particleLifespanVariance": 0.0,
        "angle": 90.0,
        "angleVariance": 0.0,
        "speed": 0.0,
        "speedVariance": 0.0,
        "gravityx": 0.0,
        "gravityy": 0.0,
        "radialAcceleration": 0.0,
        "radialAccelVariance": 0.0,
        "tangentialAcceleration": 0.0,
        "tangentialAccelVariance": 0.0,
        "rotationIsDir": 0,
        "maxRadius": 0.0,
        "maxRadiusVariance": 0.0,
        "minRadius": 0.0,
        "minRadiusVariance": 0.0,
        "rotatePerSecond": 0.0,
        "rotatePerSecondVariance": 0.0,
        "sourcePositionx": 0.0,
        "sourcePositiony": 0.0,
        "sourcePositionVariancex": 0.0,
        "sourcePositionVariancey": 0.0,
        "startParticleSize": 10.0,
        "startParticleSizeVariance": 0.0,
        "finishParticleSize": 10.0,
        "finishParticleSizeVariance": 0.0,
        "rotationStart": 0.0,
        "rotationStartVariance": 0.0,
        "rotationEnd": 0.0,
        "rotationEndVariance": 0.0,
        "blendFuncSource": GL_SRC_ALPHA,
        "blendFuncDestination": GL_ONE_MINUS_SRC_ALPHA,
        "yCoordFlipped": 1,
        "textureFileName": texture[0],
        "textureImageData": embedded(texture[1]),
    }
    for key, value in values.items():
        if isinstance(value, dict):
            plist.update(value)
        else:
            plist[key] = value
    return plist


def blood():
    # 240 particles over a 1 s life is 240 a second: the 0.25 s burst throws about 60 drops.
    return emitter(
        "blood",
        ("blood_drop.png", drop_texture()),
        duration=0.25,
        maxParticles=240,
        particleLifespan=1.0,
        particleLifespanVariance=0.3,
        angle=90.0,
        angleVariance=55.0,
        speed=360.0,
        speedVariance=120.0,
        gravityy=-1000.0,
        sourcePositionVariancex=24.0,
        sourcePositionVariancey=8.0,
        startParticleSize=15.0,
        startParticleSizeVariance=6.0,
        finishParticleSize=8.0,
        finishParticleSizeVariance=3.0,
        start=colour("startColor", 0.72, 0.04, 0.05, 1.0),
        startVar=colour("startColorVariance", 0.15, 0.03, 0.03, 0.0),
        finish=colour("finishColor", 0.40, 0.0, 0.0, 0.2),
        finishVar=colour("finishColorVariance", 0.05, 0.0, 0.0, 0.0),
    )


def gas():
    # 120 particles over a 4 s life: 30 puffs a second that sink, swell and thin out.
    return emitter(
        "smoke3",
        ("smoke3_puff.png", puff_texture()),
        duration=-1.0,
        maxParticles=120,
        particleLifespan=4.0,
        particleLifespanVariance=1.0,
        angle=270.0,
        angleVariance=60.0,
        speed=60.0,
        speedVariance=30.0,
        gravityy=-12.0,
        radialAcceleration=8.0,
        radialAccelVariance=4.0,
        tangentialAccelVariance=10.0,
        sourcePositionVariancex=10.0,
        sourcePositionVariancey=6.0,
        startParticleSize=36.0,
        startParticleSizeVariance=12.0,
        finishParticleSize=180.0,
        finishParticleSizeVariance=40.0,
        rotationStartVariance=180.0,
        rotationEndVariance=180.0,
        start=colour("startColor", 0.33, 0.68, 0.39, 0.6),
        startVar=colour("startColorVariance", 0.05, 0.06, 0.05, 0.1),
        finish=colour("finishColor", 0.38, 0.55, 0.40, 0.0),
        finishVar=colour("finishColorVariance", 0.04, 0.04, 0.04, 0.0),
    )


def main():
    out = sys.argv[1]
    for name, plist in (("blood.plist", blood()), ("smoke3.plist", gas())):
        with open(f"{out}/{name}", "wb") as f:
            plistlib.dump(plist, f, fmt=plistlib.FMT_XML, sort_keys=True)


if __name__ == "__main__":
    main()
