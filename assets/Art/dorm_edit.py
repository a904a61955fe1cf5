"""The warehouse's three titles: its stock of furniture, saving the room as a set, and the room sets."""

from packer import builtin


def title(text, mark):
    return (f'<svg viewBox="0 0 240 48" data-scale="1"><rect x="0" y="40" width="240" height="4" fill="#FFC000"/>'
            f'{mark}<text x="48" y="32" font-family="Noto Sans CJK JP" font-weight="bold" font-size="26" '
            f'fill="#EEF2F8">{text}</text></svg>')


BOX = '<rect x="6" y="10" width="28" height="24" rx="3" fill="none" stroke="#FFC000" stroke-width="4"/>' \
      '<path d="M6 18H34" stroke="#FFC000" stroke-width="4"/>'
SAVE = '<path d="M20 6V28M10 18L20 28L30 18M6 34H34" fill="none" stroke="#FFC000" stroke-width="4"/>'
SETS = '<rect x="4" y="8" width="20" height="16" rx="2" fill="#FFC000"/><rect x="14" y="18" width="20" height="16" ' \
       'rx="2" fill="none" stroke="#FFC000" stroke-width="4"/>'

builtin.sprite("Dorm/TitleWarehouse", title("倉庫", BOX))
builtin.sprite("Dorm/TitleSaveSet", title("セットに保存", SAVE))
builtin.sprite("Dorm/TitleRoomSets", title("ルームセット", SETS))
