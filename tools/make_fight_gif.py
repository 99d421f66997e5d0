#!/usr/bin/python3
"""Makes a short animated GIF from the game's own frames, for the README.

Runs the game headless with --screenshot, every few frames of a stretch of the run, then
crops, scales and assembles those frames into a looping GIF with one shared palette, so
the file stays a few hundred KB. Arguments after `--` go to the game, for example:

    tools/make_fight_gif.py --out docs/screenshots/Fight.gif --first 300 --last 540 -- \\
        --scene ChopperSandbox --seed 3

Needs Debian's python3-pil (scripts/packages.txt), hence /usr/bin/python3.
"""

import argparse
import os
import subprocess
import sys
import tempfile

from PIL import Image

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def default_binary():
    for preset in ("release", "dev"):
        path = os.path.join(ROOT, "build", preset, "app", "chopper")
        if os.path.exists(path):
            return path
    return os.path.join(ROOT, "build", "release", "app", "chopper")


def parse_args(argv):
    if "--" in argv:
        split = argv.index("--")
        own, game = argv[:split], argv[split + 1:]
    else:
        own, game = argv, []
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default=default_binary(), help="the game (default: the release build)")
    parser.add_argument("--out", required=True, help="the GIF to write")
    parser.add_argument("--first", type=int, required=True, help="the first frame taken, from 1")
    parser.add_argument("--last", type=int, required=True, help="the last frame taken")
    parser.add_argument("--every", type=int, default=4, help="take every Nth frame (default 4)")
    parser.add_argument("--window", default="540x1170", help="the game's screen, WxH (default 540x1170)")
    parser.add_argument("--crop", default="", help="TOP,BOTTOM rows of the screen to keep (default: all)")
    parser.add_argument("--width", type=int, default=270, help="width of the GIF in pixels (default 270)")
    parser.add_argument("--colours", type=int, default=96, help="palette size, at most 256 (default 96)")
    args = parser.parse_args(own)
    if args.first < 1 or args.last < args.first or args.every < 1:
        parser.error("need 1 <= --first <= --last and --every >= 1")
    if not 2 <= args.colours <= 256:
        parser.error("--colours must be 2 to 256")
    return args, game


def take_frames(args, game, folder):
    frames = list(range(args.first, args.last + 1, args.every))
    shot = os.path.join(folder, "frame.png")
    command = [args.binary, "--headless", "--window", args.window, "--frames", str(args.last),
               "--screenshot", shot, "--screenshot-frame", ",".join(map(str, frames))] + game
    run = subprocess.run(command, capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"the game failed ({run.returncode}): {run.stderr.strip()}")
    if len(frames) == 1:
        return [shot]
    return [os.path.join(folder, f"frame-{n}.png") for n in frames]


def assemble(args, paths):
    pictures = []
    for path in paths:
        picture = Image.open(path).convert("RGB")
        if args.crop:
            top, bottom = (int(v) for v in args.crop.split(","))
            picture = picture.crop((0, top, picture.width, bottom))
        height = round(picture.height * args.width / picture.width)
        pictures.append(picture.resize((args.width, height), Image.LANCZOS))
    # One palette for every frame, taken from a strip of all of them, so colours do not flicker.
    strip = Image.new("RGB", (args.width, sum(p.height for p in pictures)))
    y = 0
    for picture in pictures:
        strip.paste(picture, (0, y))
        y += picture.height
    palette = strip.quantize(colors=args.colours, method=Image.MEDIANCUT)
    frames = [p.quantize(palette=palette, dither=Image.NONE) for p in pictures]
    milliseconds = round(1000 * args.every / 60)
    frames[0].save(args.out, save_all=True, append_images=frames[1:], duration=milliseconds, loop=0,
                   optimize=True, disposal=1)


def main():
    args, game = parse_args(sys.argv[1:])
    with tempfile.TemporaryDirectory(prefix="chopper-gif-") as folder:
        assemble(args, take_frames(args, game, folder))
    print(f"{args.out}: {os.path.getsize(args.out) // 1024} KB")


if __name__ == "__main__":
    main()
