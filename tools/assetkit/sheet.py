"""A contact sheet: pictures side by side, each inside the outline of its box."""

import base64
import struct
from xml.sax.saxutils import escape

from .pictures import render

WIDTH, GAP, CAPTION = 1600, 12, 28


def contact_sheet(files, out, largest, zoom=1.0):
    """Writes the sheet to `out`. No picture is shown with a side longer than `largest`."""
    cells, x, y, row_height = [], GAP, GAP, 0
    for file in files:
        data = file.read_bytes()
        width, height = struct.unpack(">II", data[16:24])
        scale = min(zoom, largest / max(width, height))
        w, h = width * scale, height * scale
        cell_width = max(w, 5.6 * len(file.stem), 56)
        if x + cell_width > WIDTH:
            x, y, row_height = GAP, y + row_height + CAPTION + GAP, 0
        box = f'x="{x}" y="{y}" width="{w}" height="{h}"'
        cells.append(f'<rect {box} fill="#c9d6de" stroke="#8796a0"/>'
                     f'<image {box} href="data:image/png;base64,{base64.b64encode(data).decode()}"/>'
                     f'<text x="{x}" y="{y + h + 12}">{escape(file.stem)}</text>'
                     f'<text x="{x}" y="{y + h + 24}" fill="#678">{width} × {height}</text>')
        x, row_height = x + cell_width + GAP, max(row_height, h)
    render(f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{round(y + row_height + CAPTION + GAP)}" '
           f'font-family="Quicksand" font-weight="bold" font-size="10">'
           f'<rect width="100%" height="100%" fill="#f4f7f9"/>{"".join(cells)}</svg>', out)
