"""The boss rush: its enemies, words, events, stages and milestones.

The key "rushSkills" of an enemy is read only by the stand-in: the active skills that the server adds to it.
"""
from content.data.roster import ENEMIES_BY_ID
from content.data.units import enemies
from packer import data_file, declare, ref

# The rush's own strains of the campaign's enemies: the skin's id, then the strain. Each gains skills on the server.
RUSH_ENEMIES = {
    "ENM00101R1": ("ENM001", "錆びた群れ", 1.2, "SJ006"),
    "ENM00201R1": ("ENM002", "霧の杭打ち", 1.2, "SJ003"),
    "ENM00301R1": ("ENM003", "針山の砦", 1.3, ""),
    "ENM00401R1": ("ENM004", "煤の大臼砲", 1.3, "SJ006"),
    "ENM00501R1": ("ENM005", "蜂の女王", 1.4, "SJ003"),
    "ENM00601R1": ("ENM006", "夜翼の群長", 1.4, "SJ002"),
    "ENM00701R1": ("ENM007", "操車場の暴君", 1.6, "SJ002,SJ006"),
    "ENM00801R1": ("ENM008", "嵐の王", 1.8, "SJ003,SJ002"),
}


@data_file("EnemyDataSet")
def rush_enemies():
    rows = {row["enemyid"]: row for row in enemies()}
    for enemy_id, (base_id, name, strength, skills) in RUSH_ENEMIES.items():
        base = rows[base_id]
        row = {key: value for key, value in base.items() if key not in ("transformsInto",)}
        for key in ("baseHp", "baseAGPower", "baseAAPower", "baseArmorRating"):
            row[key] = int(int(base[key]) * strength)
        yield row | dict(enemyid=declare("enemy", enemy_id), enemyName=name,
                         charDescription=ENEMIES_BY_ID[base_id].description,
                         rushSkills=",".join(ref("skill", each) for each in skills.split(",") if each))
