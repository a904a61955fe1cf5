"""The lists that tell the client which pictures and skeletons each skin has."""
from content.data.roster import DOLLS, ENEMIES
from packer import data_file

# Centre (from the picture's centre, y up) and size, in hundreds of canvas units.
AREAS = dict(Head="0,3.5,1.5,1.7", Chest="0,1.8,1.7,1.3", Body="0,0,2,2.2", Leg="0,-3,1.7,3.6")


@data_file("ArmBundleInfo")
def doll_art():
    for skin in (skin for doll in DOLLS for skin in doll.skins):
        yield dict({f"AreaNormal_{part}": area for part, area in AREAS.items()}, ArmID=skin.id,
                   Texture_Normal=f"{skin.id}_Normal", Texture_Get=f"{skin.id}_Battle", Texture_Offset="0,-340",
                   Spine_Name=f"{skin.id}_SkeletonData", AreaBattle_Head=AREAS["Head"], AreaBattle_Body="0,0.2,2.6,4.6")


@data_file("EnemyBundleInfo")
def enemy_art():
    for skin in (enemy.skin_id for enemy in ENEMIES):
        yield dict(EnemyID=skin, Texture_Offset="0,-60", Texture_Avatar=f"{skin}_Avatar", Texture_Battle=f"{skin}_Full",
                   Spine_Name=f"{skin}_SkeletonData")
