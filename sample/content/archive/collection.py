"""The collection board's pages: each a grid of slots named after the keepsake that hangs there."""
from content.data.items import COLLECTION
from packer import bundle

PER_PAGE = 6


def page(items):
    slots = "".join(f'<Node id="{itemid}" size="168 168"/>' for itemid in items)
    return f'<Grid size="576 400" padding="24" gap="24" cell="168 168" columns="3" bg="Kit/Panel">{slots}</Grid>'


ids = [itemid for itemid, *_ in COLLECTION]
for number, start in enumerate(range(0, len(ids), PER_PAGE), 1):
    bundle("collection").template(f"CollectionList{number}", page(ids[start:start + PER_PAGE]))
