"""The lists that tell the client which pictures and skeletons each skin has."""
from content.data.roster import DOLLS, ENEMIES
from packer import data_file

# Centre (from the picture's centre, y up) and size.
AREAS = dict(Head="0,345,150,170", Chest="0,170,170,130", Body="0,20,200,170", Leg="0,-270,170,410")


@data_file("ArmBundleInfo")
def doll_art():
    for skin in (skin for doll in DOLLS for skin in doll.skins):
        yield dict({f"AreaNormal_{part}": area for part, area in AREAS.items()}, ArmID=skin.id,
                   Texture_Normal=f"{skin.id}_Normal", Texture_Get=f"{skin.id}_Get", Texture_Offset="0,-330",
                   Spine_Name=f"{skin.id}_SkeletonData", AreaBattle_Head=AREAS["Head"], AreaBattle_Body="0,20,260,460")


@data_file("EnemyBundleInfo")
def enemy_art():
    for skin in (enemy.skin_id for enemy in ENEMIES):
        yield dict(EnemyID=skin, Texture_Offset="0,-120", Texture_Avatar=f"{skin}_Avatar", Texture_Battle=f"{skin}_Full",
                   Spine_Name=f"{skin}_SkeletonData")
