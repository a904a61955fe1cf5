"""Skills, buffs, jobs, poses and environments.

The keys "power", "shots" and "effects" of a skill are read only by the stand-in's referee. An effect is one of
"buff:ID" (on the targets), "self:ID", "heal:PERCENT" and "transform".
"""
from content.data.roster import ARTILLERY, ATTACKER, BOMBER, DESTROYER, FIGHTER, FLAK, GROUND, SKY, TANK
from packer import data_file, declare, ref

ACTIVE, MELEE, PASSIVE, TRANSFORM = 1, 2, 3, 4
ATTACK, WEAKEN, REACTION, SUPPORT, DUEL, STANDING = 11, 10, 14, 19, 21, 31
ANY = 0
MOVING, HOLDING = 1, 2
HELPFUL, HARMFUL = 1, 2
LAYER_NAMES = {ANY: "敵", GROUND: "地上の敵", SKY: "上空の敵"}


def skill(skill_id, name, icon, text="", *, kind=ACTIVE, mini=ATTACK, layer=ANY, reach=(0, 0), targets=1, power=0, shots=1,
          ap=2, mp=0, pose=0, effects="", triggers=0):
    """`targets` of 0 is everyone in range. `icon` is a colour and a glyph."""
    colour, glyph = icon.split()
    if power and not text:
        count = "すべて" if targets == 0 else f"{targets}体"
        text = f"距離{reach[0]}〜{reach[1]}の{LAYER_NAMES[layer]}{count}に威力{power}%の攻撃を行う。"
    tag = "4" if mini == SUPPORT else "3" if mini == REACTION else "2" if targets != 1 else "1"
    for effect in effects.split(","):
        if effect.startswith(("buff:", "self:")):
            ref("buff", effect[5:])
    return dict(
        skillid=declare("skill", skill_id), skillLevel=1, skillLevelMax=1, skillName=name, skillDescription=text,
        skillType=kind, skillTypeMini=DUEL if kind == MELEE else mini, jobidsStr="0", icon=f"{colour}_Skill,Skill_{glyph}", posecha=0, posereq=pose,
        mps=mp, mpsreq=mp, apreq=ap, skillCutin=mp >= 8, triggerCount=triggers, weight=power, maxDamageValue=power / 100,
        tag=tag if kind in (ACTIVE, MELEE) else "", power=power, shots=shots, effects=effects,
        skillTarget=dict(force=0 if mini == SUPPORT else 1, charClass=0, charType=layer, charVariant=0, rangeMin=reach[0],
                         rangeMax=reach[1], targetState=0, targetCount=targets))


def passive(skill_id, name, icon, text, effects=""):
    """Its background tells where it comes from: the doll herself, leading, or equipment."""
    row = skill(skill_id, name, icon, text, kind=PASSIVE, mini=STANDING, ap=0, effects=effects)
    return row | dict(icon={"SP": "PFA", "SL": "PFD", "SE": "PFE"}[skill_id[:2]] + "," + row["icon"].split(",")[1])


# Each class has a plain attack, and a stronger one from its second pose.
WEAPONS = {
    FIGHTER: (skill("WF01", "機銃掃射", "RED Gun", layer=ANY, reach=(0, 3), power=55, shots=2),
              skill("WF02", "降下連射", "ORA Burst", layer=SKY, reach=(0, 4), targets=2, power=80, shots=2, mp=8, pose=HOLDING)),
    ATTACKER: (skill("WA01", "対地ロケット", "RED Rocket", layer=GROUND, reach=(0, 3), power=110),
               skill("WA02", "急降下爆撃", "ORA Bomb", layer=GROUND, reach=(0, 4), power=210, mp=8, pose=HOLDING)),
    BOMBER: (skill("WB01", "水平爆撃", "RED Bomb", layer=GROUND, reach=(0, 3), targets=2, power=75),
             skill("WB02", "絨毯爆撃", "ORA Barrage", layer=GROUND, reach=(0, 5), targets=0, power=95, mp=12, pose=HOLDING)),
    TANK: (skill("WT01", "主砲射撃", "RED Cannon", layer=GROUND, reach=(1, 3), power=100),
           skill("WT02", "連続砲撃", "ORA Burst", layer=GROUND, reach=(1, 4), power=95, shots=2, mp=8, pose=HOLDING)),
    DESTROYER: (skill("WD01", "狙撃", "RED Snipe", layer=GROUND, reach=(1, 4), power=110),
                skill("WD02", "装甲貫徹", "ORA Pierce", "距離1〜5の地上の敵1体に威力170%の攻撃を行い、装甲を下げる。", layer=GROUND,
                      reach=(1, 5), power=170, mp=8, pose=HOLDING, effects="buff:BF102")),
    FLAK: (skill("WK01", "対空砲火", "RED Flak", layer=ANY, reach=(0, 4), power=55, shots=2),
           skill("WK02", "弾幕", "ORA Barrage", layer=SKY, reach=(0, 5), targets=0, power=110, mp=8, pose=HOLDING)),
    ARTILLERY: (skill("WS01", "曲射", "RED Cannon", layer=GROUND, reach=(2, 6), targets=2, power=70),
                skill("WS02", "焼夷斉射", "ORA Fire", "距離2〜7の地上の敵すべてに威力80%の攻撃を行い、炎上させる。", layer=GROUND,
                      reach=(2, 7), targets=0, power=80, mp=12, pose=HOLDING, effects="buff:BF101")),
}

MELEE_TEXT = "隣の{}1体と、どちらかが倒れるまで戦う。"
OTHER_SKILLS = [
    skill("CM001", "白兵突撃", "PUR Melee", MELEE_TEXT.format("地上の敵"), kind=MELEE, layer=GROUND, reach=(1, 1), power=100, mp=4, pose=MOVING),
    skill("CA001", "格闘戦", "PUR Melee", MELEE_TEXT.format("上空の敵"), kind=MELEE, layer=SKY, reach=(1, 1), power=100, mp=4, pose=MOVING),
    skill("SJ001", "対空機銃", "YEL Flak", layer=SKY, reach=(0, 3), power=90),
    skill("SJ002", "迎撃態勢", "YEL Guard", "次の敵ターン中、距離0〜3で行動する敵を2回まで迎撃する。", mini=REACTION, reach=(0, 3), power=70,
          triggers=2, ap=1, mp=4),
    skill("SJ003", "照準妨害", "BLU Jam", "距離0〜5の敵2体の命中を2ターンの間下げる。", mini=WEAKEN, reach=(0, 5), targets=2, ap=1, mp=4,
          effects="buff:BF103"),
    skill("SJ004", "応急修理", "GRE Repair", "近くの味方1体の耐久を40%回復し、弱体効果を解除する。", mini=SUPPORT, reach=(-2, 2), mp=6,
          effects="heal:40,buff:BF201"),
    skill("SJ005", "編隊指揮", "GRE Rally", "近くの味方すべての火力を2ターンの間上げる。", mini=SUPPORT, reach=(-2, 2), targets=0, ap=1, mp=6,
          effects="buff:BF001"),
    skill("SJ006", "足止め射撃", "BLU Snare", "距離0〜4の敵1体に威力60%の攻撃を行い、移動を封じる。", reach=(0, 4), power=60, mp=4,
          effects="buff:BF104"),
    skill("SJ007", "防御銃座", "YEL Gun", layer=SKY, reach=(0, 2), power=45, shots=2),
    passive("SP001", "不屈", "GRE Guard", "戦闘開始時、3ターンの間装甲が上がる。", "self:BF002"),
    passive("SP002", "先制の心得", "GRE Rally", "戦闘開始時、2ターンの間火力が上がる。", "self:BF001"),
    passive("SP003", "悪路走破", "BLU Move", "森林と泥濘による移動の遅れを受けない。"),
    passive("SL001", "隊長の号令", "RGB Rally", "隊長として部隊を率いる。"),
    passive("SE001", "増幅回路", "GRE Burst", "戦闘開始時、2ターンの間火力が上がる。", "self:BF001"),
    passive("SE002", "防護回路", "GRE Guard", "戦闘開始時、3ターンの間装甲が上がる。", "self:BF002"),
    passive("SE003", "駆動回路", "BLU Move", "戦闘開始時、3ターンの間回避が上がる。", "self:BF003"),
    skill("WE01", "かじりつき", "RED Melee", reach=(0, 2), power=100),
    skill("WE02", "鉄杭", "RED Pierce", reach=(0, 3), power=105),
    skill("WE03", "針の雨", "RED Flak", reach=(0, 4), power=50, shots=2),
    skill("WE04", "煤の塊", "ORA Fire", "距離1〜5の敵2体に威力55%の攻撃を行い、炎上させる。", reach=(1, 5), targets=2, power=55, effects="buff:BF101"),
    skill("WE05", "毒針", "RED Gun", reach=(0, 3), power=50, shots=2),
    skill("WE06", "鉄片散布", "ORA Bomb", reach=(0, 3), targets=3, power=60),
    skill("WE07", "蒸気砲", "RED Cannon", reach=(0, 4), targets=2, power=120),
    skill("WE08", "嵐の息", "ORA Barrage", reach=(0, 5), targets=0, power=90),
    # A boss that struck the whole team each turn would outfight six dolls on its own.
    skill("WE09", "吹き降ろし", "ORA Barrage", reach=(0, 4), targets=3, power=60),
    skill("ST001", "外殻展開", "RGB Rally", "耐久が尽きると外殻を開いて再起し、火力が上がる。", kind=TRANSFORM, mini=SUPPORT, ap=0, effects="transform"),
]


@data_file("SkillSet")
def skills():
    return [row for pair in WEAPONS.values() for row in pair] + OTHER_SKILLS


def buff(buff_id, name, icon, effect, value, kind, time, **fields):
    """A value is a number, or a share of one of the unit's own stats, as in "hit*0.2"."""
    return dict(buffid=declare("buff", buff_id), buffName=name, effectType=effect, effectValue=value, type=kind,
                groupid=int(buff_id[2:]), groupName=name, grouplevel=1, time=time, icon=icon, **fields)


@data_file("BuffSet")
def buffs():
    lasting = dict(time=99, dispelable=1)
    return [
        buff("BF001", "火力上昇", "Power+", "damageValue", "25", HELPFUL, 2),
        buff("BF002", "装甲上昇", "Armor+", "armor", "armor*0.3", HELPFUL, 3),
        buff("BF003", "回避上昇", "Dodge+", "dodge", "dodge*0.15", HELPFUL, 3),
        buff("BF101", "炎上", "Burn-", "bleed", "HPMax*0.05", HARMFUL, 3),
        buff("BF102", "装甲低下", "Armor-", "armor", "-armor*0.3", HARMFUL, 3),
        buff("BF103", "命中低下", "Hit-", "hit", "-hit*0.25", HARMFUL, 3),
        buff("BF104", "バインド", "Stuck-", "stuck", "1", HARMFUL, 2),
        buff("BF201", "弱体解除", "Cleanse+", "dispel", "0", HELPFUL, 1, dispelValueStr=f"allEffect_{HARMFUL}_9"),
        buff("BF301", "回避上昇", "Dodge+", "dodge", "dodge*0.1", HELPFUL, **lasting),
        buff("BF302", "装甲上昇", "Armor+", "armor", "armor*0.2", HELPFUL, **lasting),
        buff("BF303", "命中上昇", "Hit+", "hit", "hit*0.1", HELPFUL, **lasting),
        buff("BF304", "命中低下", "Hit-", "hit", "-hit*0.1", HARMFUL, **lasting),
        buff("BF305", "回避低下", "Dodge-", "dodge", "-dodge*0.1", HARMFUL, **lasting),
    ]


# Ground jobs come first, then those of the sky.
JOBS = {
    1: ("突撃", GROUND, "SJ001", "前線を押し上げ、上空の敵にも応戦する。", dict(powerAGRate=0.1, critical=5)),
    2: ("防衛", GROUND, "SJ002", "守りを固め、近づく敵を迎え撃つ。", dict(armorRate=0.2, hpRate=0.1, targetWeight=2)),
    3: ("狙撃", GROUND, "SJ006", "遠くから敵の足を止める。", dict(armorPenetrationRate=0.1, hit=4, targetWeight=-1)),
    4: ("支援", GROUND, "SJ004", "傷ついた味方を立て直す。", dict(hpRate=0.1, luck=3)),
    5: ("制空", SKY, "SJ005", "編隊をまとめ、空を制する。", dict(powerAARate=0.15, dodge=3)),
    6: ("強襲", SKY, "SJ003", "敵の照準を乱しながら切り込む。", dict(powerAGRate=0.1, critDamage=10)),
    7: ("爆撃", SKY, "SJ007", "身を守りながら爆撃を続ける。", dict(armorRate=0.15, hpRate=0.1)),
}
# The roguelike run's own jobs, of no level: the hundreds give the group (1 ground, 2 sky), the rest the icon.
ROGUE_JOBS = {
    101: ("突撃戦術", GROUND, "SJ001", "前線を押し上げる遠征隊の基本戦術。", dict(powerAGRate=0.1)),
    102: ("塹壕戦術", GROUND, "SJ002", "陣地を掘り、守りを固めて敵の波を受け止める。", dict(armorRate=0.25, hpRate=0.1)),
    103: ("狙撃戦術", GROUND, "SJ006", "遠くの敵の足を止め、装甲の隙を突く。", dict(armorPenetrationRate=0.15, hit=5)),
    104: ("工兵戦術", GROUND, "SJ004", "壊れた車両を前線で直しながら進む。", dict(hpRate=0.15, luck=4)),
    205: ("制空戦術", SKY, "SJ005", "編隊を組み直し、空の優位を取る。", dict(powerAARate=0.15, dodge=4)),
    206: ("急襲戦術", SKY, "SJ003", "低空から切り込み、敵の照準を乱す。", dict(powerAGRate=0.12, critDamage=12)),
    207: ("爆撃戦術", SKY, "SJ007", "高度を保ったまま爆撃を続ける。", dict(armorRate=0.15, critical=6)),
}
# The first is the one an arms starts with.
CLASS_JOBS = {TANK: (1, 2), DESTROYER: (3, 1), FLAK: (4, 2), ARTILLERY: (3, 4), FIGHTER: (5, 6), ATTACKER: (6, 5), BOMBER: (7, 6)}


def melee_skill(layer):
    return ref("skill", "CM001" if layer == GROUND else "CA001")


# What the promotion from each level to the next costs: parts, then items. The last level has no promotion.
JOB_PROMOTIONS = (("0,0,2000,0,0,0,0", "IM1001_10&IM1004_10"), ("0,0,6000,0,0,0,0", "IM1002_20&IM9001_5"), ("", ""))


def level_bonus(value, level):
    """Each level adds half of the first level's bonus."""
    grown = value * (1 + (level - 1) / 2)
    return round(grown, 3) if isinstance(value, float) else int(grown)


@data_file("JobSet")
def jobs():
    nothing = dict.fromkeys("hpRate powerAGRate powerAARate armorPenetrationRate armorRate targetWeight hit dodge critical "
                            "critDamage luck".split(), 0)
    for job_id, (name, layer, own_skill, text, bonuses) in JOBS.items():
        for level, (gold_cost, item_cost) in enumerate(JOB_PROMOTIONS, start=1):
            grown = {key: level_bonus(value, level) for key, value in bonuses.items()}
            yield dict(nothing | grown, jobid=job_id, jobLevel=level, jobName=name, groupid=layer, playerLevelReq=level * 10,
                       mprcRate=1, description=text, meleeSkillid=melee_skill(layer), goldCost=gold_cost, itemCost=item_cost,
                       combatskilllist=f"{ref('skill', own_skill)},{melee_skill(layer)}")
    for job_id, (name, layer, own_skill, text, bonuses) in ROGUE_JOBS.items():
        yield dict(nothing | bonuses, jobid=job_id, jobLevel=0, jobName=name, groupid=layer, playerLevelReq=1, mprcRate=1,
                   description=text, meleeSkillid=melee_skill(layer), goldCost="", itemCost="",
                   combatskilllist=f"{ref('skill', own_skill)},{melee_skill(layer)}")


ACTORS = {GROUND: "ActorGround", SKY: "ActorSky"}


@data_file("ActorPoseDataSet")
def poses():
    for layer, pose, moves, buff_list, text in ((GROUND, MOVING, 1, "", "移動できる行軍の姿勢。"),
                                                (GROUND, HOLDING, 0, "BF303", "足を止めて狙う姿勢。移動できない。"),
                                                (SKY, MOVING, 1, "", "低空を巡航する。"),
                                                (SKY, HOLDING, 1, "BF301", "高度を取り、大技に備える。")):
        yield dict(actorid=ACTORS[layer], pose=pose, moveFlag=moves, buffList=buff_list, describe=text)


@data_file("EnvironmentSet")
def environments():
    for environment_id, name, text, slowing, groups in (
            ("EG0001", "平原", "見通しのよい平らな土地。", 0, ""),
            ("EG0002", "森林", "木立が身を隠すが、進みにくい。", 1, "BF301"),
            ("EG0003", "市街", "崩れた壁が盾になる。", 0, "||BF302"),
            ("EG0004", "泥濘", "足を取られ、攻撃をかわしにくい。", 1, "BF305"),
            ("EG0005", "高台", "敵を見下ろして狙える。", 0, "BF303"),
            ("EA0001", "快晴", "さえぎるもののない空。", 0, ""),
            ("EA0002", "曇天", "雲が機影を隠す。", 0, "BF301"),
            ("EA0003", "濃霧", "視界が悪く、狙いが定まらない。", 0, "BF304"),
            ("EA0004", "暴風", "風にあおられ、攻撃をかわしにくい。", 0, "BF305"),
            ("EA0005", "夕凪", "風がやみ、狙いをつけやすい。", 0, "BF303")):
        yield dict(skillid=declare("environment", environment_id), skillName=name, skillDescription=text, speedAdd=slowing,
                   buffData=groups, counterSkillID="SP003" if slowing else "")
