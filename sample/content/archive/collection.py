"""The collection board's pages: each a grid of slots named after the keepsake that hangs there."""
from content.data.items import COLLECTION
from packer import bundle

PER_PAGE = 6


CELL, GAP, PAD, COLUMNS, ROWS = 168, 24, 24, 3, 2


def page(items):
    slots = "".join(f'<Node id="{itemid}" size="{CELL} {CELL}"/>' for itemid in items)
    # Three slots and their gaps inside the padding on both sides, so the last column is not cut.
    width, height = (2 * PAD + n * CELL + (n - 1) * GAP for n in (COLUMNS, ROWS))
    return (f'<Grid size="{width} {height}" padding="{PAD}" gap="{GAP}" cell="{CELL} {CELL}" columns="{COLUMNS}" '
            f'bg="Kit/Panel">{slots}</Grid>')


ids = [itemid for itemid, *_ in COLLECTION]
for number, start in enumerate(range(0, len(ids), PER_PAGE), 1):
    bundle("collection").template(f"CollectionList{number}", page(ids[start:start + PER_PAGE]))
