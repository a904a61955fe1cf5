"""What is shown in place of a picture that the bundles lack: a figure in shadow."""
from packer import builtin


def svg(width, height, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 100 {100 * height / width}">{body}</svg>'


def figure(bottom, lift=0):
    return (f'<g fill="#3A4C6B" transform="translate(0 {-lift})"><circle cx="50" cy="38" r="20"/>'
            f'<path d="M12 {bottom}L22 74Q50 56 78 74L88 {bottom}Z"/></g>')


builtin.sprite("Dolls_Null/Null_ItemIcon", svg(96, 96, '<path d="M50 14L82 32V68L50 86L18 68V32Z" fill="none" stroke="#93A1B8" stroke-width="6"/>'))
builtin.sprite("Dolls_Null/Null_Avatar", svg(128, 128, figure(100)))
for name in ("Null_Normal", "Null_Battle", "Null_broken"):
    builtin.sprite(f"Dolls_Null/{name}", svg(240, 480, figure(200)))
for frame, lift in enumerate((0, 1, 3, 4, 4, 3, 1, 0)):
    builtin.sprite(f"Dolls_Null/Null_XXQ/{frame}", svg(64, 80, figure(125, lift)))
