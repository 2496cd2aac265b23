"""Just enough SVG to draw the interface: paints, a few shapes, and rendering to a picture."""
import io
import math
import subprocess

from PIL import Image

CREAM, INK, GOLD, TEAL, CRIMSON = "#FFF3D6", "#0B1433", "#E8B23A", "#2BB3B1", "#B02A30"

# Each paint runs from top to bottom, and is used as url(#name).
PAINTS = {
    "gold": ("#FFE9A0", "#E8B23A", "#A8701A"),
    "bronze": ("#E9B27A", "#B9743A", "#6E3F1B"),
    "steel": ("#F2F5F8", "#A9B4C2", "#5B6676"),
    "iron": ("#6A6675", "#3A3742", "#1E1C24"),
    "wood": ("#B57B45", "#8A5630", "#57321B"),
    "lapis": ("#24479C", "#182F70", "#0F1D4A"),
    "blue": ("#3D66C9", "#2649A3", "#1A3478"),
    "teal": ("#4FD8D0", "#1FA3A3", "#12737C"),
    "crimson": ("#E2554B", "#B02A30", "#761A24"),
    "cream": ("#FFFFFF", "#FFF3D6", "#E9D3A0"),
    "ice": ("#F2FDFF", "#8FE3F7", "#2F9FD8"),
    "flame": ("#FFE27A", "#FF9A2E", "#E0402A"),
}

_DEFS = "".join(
    f'<linearGradient id="{name}" x2="0" y2="1">'
    + "".join(f'<stop offset="{i / 2}" stop-color="{color}"/>' for i, color in enumerate(colors))
    + "</linearGradient>"
    for name, colors in PAINTS.items()
) + (
    '<filter id="drop" x="-25%" y="-25%" width="150%" height="150%">'
    '<feGaussianBlur in="SourceAlpha" stdDeviation="1.2"/><feOffset dy="1.5"/>'
    '<feColorMatrix values="0 0 0 0 0  0 0 0 0 .01  0 0 0 0 .03  0 0 0 .7 0"/>'
    '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
)


def paint(name):
    return f"url(#{name})" if name in PAINTS else name


def _style(fill, stroke, width, opacity):
    return (f'fill="{paint(fill)}" stroke="{paint(stroke)}" stroke-width="{width}" opacity="{opacity}" '
            'stroke-linejoin="round" stroke-linecap="round" fill-rule="evenodd"')


def path(data, fill="cream", stroke="none", width=1, opacity=1):
    return f'<path d="{data}" {_style(fill, stroke, width, opacity)}/>'


def line(data, color=CREAM, width=6, opacity=1):
    return path(data, "none", color, width, opacity)


def circle(x, y, radius, fill="cream", stroke="none", width=1, opacity=1):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" {_style(fill, stroke, width, opacity)}/>'


def box(x, y, w, h, radius=0, fill="cream", stroke="none", width=1, opacity=1):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{radius}" {_style(fill, stroke, width, opacity)}/>'


def star(x, y, outer, inner, points, turn=0):
    """The outline of a star whose first point is up."""
    corners = []
    for i in range(2 * points):
        angle, radius = math.radians(turn + i * 180 / points), inner if i % 2 else outer
        corners.append(f"{x + radius * math.sin(angle):.2f} {y - radius * math.cos(angle):.2f}")
    return "M" + "L".join(corners) + "Z"


def tile_star(x, y, radius):
    """Two crossed squares: the motif of the fortress's tiles."""
    return star(x, y, radius, radius * .765, 8)


def moved(body, transform):
    return f'<g transform="{transform}">{body}</g>'


def mirrored(body, width=64):
    return moved(body, f"translate({width}) scale(-1 1)")


def around(body, count, x=32, y=32):
    return "".join(moved(body, f"rotate({360 * i / count} {x} {y})") for i in range(count))


def shadowed(body):
    return f'<g filter="url(#drop)">{body}</g>'


def glow(x, y, radius, color, opacity=1):
    name = f"glow{color[1:]}"
    return (f'<radialGradient id="{name}"><stop stop-color="{color}"/><stop offset=".45" stop-color="{color}" '
            f'stop-opacity=".4"/><stop offset="1" stop-color="{color}" stop-opacity="0"/></radialGradient>'
            + circle(x, y, radius, f"url(#{name})", opacity=opacity))


def render(body, width, height, scale):
    document = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(width * scale)}" height="{round(height * scale)}" '
                f'viewBox="0 0 {width} {height}"><defs>{_DEFS}</defs>{body}</svg>')
    png = subprocess.run(["rsvg-convert"], input=document.encode(), capture_output=True, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")
