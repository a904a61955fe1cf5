"""The script that runs before the data is read. It has nothing to mend yet."""
from packer import signed_script

signed_script("VelKarsFix", 'print("hot-fix 1 is in place")\n', enciphered=True)
