"""The run's base: its research projects and tactical commands, and what a run doll wears and gains as it grows."""

from content.data.roster import DOLLS
from content.data.rows import row_maker
from content.data.skills import passive
from packer import data_file

base_project_row = row_maker(
    "baseProjectid name desc icon preBaseProjectidsStr baseProjectidsAddStr buffsStr baseResourceCostStr "
    "baseResourceCostAddStr baseResourceReqStr baseResourceAddStr baseResourceAddPercentStr buildingCostReduceStr "
    "baseResourceRewardStr equipmentRewardStr",
    "baseProjectType obstacleRoomRound roundContinued roundCooling orderLimitAdd monsterGenerationRateReduce "
    "exploreRange scoreAdd durabilityValueLimitAdd")
equipment_row = row_maker(
    "equipmentid name icon desc counterEnvironment combatSkillListStr charRequireStr charTypeRequireStr",
    "powerAA powerAG hp armor dodge hit armorPenetration reac critical criticalDB luck")

DEPARTMENTS = ("SKU001", "SKU002", "SKU003", "SKU004")
# Each department grows dearer by three parts for every other department already opened.
DEPARTMENT_ROWS = (
    ("SKU001", "研究部", "試料と図面を集め、採掘と戦術の研究を始める。", "Science"),
    ("SKU002", "工兵部", "線路と防壁を受け持つ工兵を基地に置く。", "Engineering"),
    ("SKU003", "広報部", "無線と宣伝で周辺の協力者を集める。", "Propaganda"),
    ("SKU004", "財務部", "補給の帳簿を預かり、工場への投資を回す。", "Finance"),
)
# id, name, description, icon, prerequisites, cost in the five run resources.
PROJECTS = (
    ("SKU005", "地質調査", "線路沿いの地層を調べ、資材置き場の産出を上げる。", "Survey", "SKU001", "0,4,0,0,0"),
    ("SKU006", "大型採掘機", "大型の採掘機を貨車に載せ、産出をさらに上げる。", "Drill", "SKU005", "4,4,0,0,0"),
    ("SKU007", "超大型採掘機", "基地の全力を採掘に回す。最大の産出を得る。", "DrillPlus", "SKU006", "6,6,0,0,0"),
    ("SKU014", "増員投資", "補充兵の枠を買い取り、DOLLSの小隊を一段階増やせるようにする。", "Invest", "SKU001", "0,5,0,0,0"),
    ("SKU015", "総攻撃", "予備兵力まで投じ、小隊をもう一段階増やせるようにする。", "Assault", "SKU014,SKU004", "0,6,0,0,2"),
    ("SKU017", "戦術研究", "新しい職能を、一度に複数のDOLLSへ教えられるようにする。", "Tactics", "SKU001,SKU003", "4,0,0,0,1"),
    ("SKU008", "工兵隊", "工兵を部屋に送り、建物の耐久を上げる。", "Sapper", "SKU002", "3,3,0,0,0"),
    ("SKU009", "請負業者", "建設を外部に任せ、建物を安く建てられるようにする。", "Contract", "SKU008", "5,2,0,0,0"),
    ("SKU010", "監視塔", "基地の周りを見張り、近づく敵を早く知らせる。", "Tower", "SKU002", "2,4,0,0,0"),
    ("SKU019", "基地補強", "基地の外壁を厚くし、耐久を上げる。", "Bastion", "SKU002", "0,6,0,0,0"),
    ("SKU020", "防壁増強", "全ての拠点の防壁を高くする。", "Rampart", "SKU019,SKU008", "4,6,0,0,0"),
    ("SKU011", "終末線", "最後の防衛線を引き、基地の前で敵を食い止める。", "LastLine", "SKU020,SKU003", "6,6,0,0,2"),
    ("SKU021", "宣伝飛行機", "空からビラをまき、探索できる範囲を広げる。", "Leaflet", "SKU003", "3,0,0,2,0"),
    ("SKU013", "飛行船港", "飛行船の発着場を作り、遠くの部屋へ物資を送る。", "Airship", "SKU021", "5,3,0,2,0"),
    ("SKU016", "整備工場", "壊れた兵装を直す工場を建てる。", "Workshop", "SKU004", "3,3,0,0,0"),
    ("SKU018", "改修工場", "工場を広げ、発注できる数を増やす。", "Factory", "SKU016", "4,4,0,0,0"),
    ("SKU012", "射出機", "重い貨物を打ち出す装置。基地の守りにもなる。", "Catapult", "SKU018,SKU002", "6,4,0,0,0"),
    ("SKU022", "驚異", "この地に残る記念碑。完成すれば遠征の評価が大きく上がる。", "Wonder",
     "SKU007,SKU011,SKU013,SKU012,SKU001,SKU002,SKU003,SKU004", "10,10,0,0,5"),
)
# Tactical commands: bought again and again, each lasting some rounds and then cooling down.
COMMANDS = (
    ("PJT001", "偵察機", "軽偵察機を飛ばし、周りの部屋を明らかにする。", "ScoutPlane", "0,0,0,0,1", dict(roundContinued=1, roundCooling=2, exploreRange=1)),
    ("PJT002", "哨戒機", "哨戒機を飛ばし、広い範囲を明らかにする。", "Patrol", "0,0,0,0,2", dict(roundContinued=1, roundCooling=3, exploreRange=2)),
    ("PJT003", "高高度偵察", "高く飛び、遠くの巣まで見通す。", "HighScout", "0,0,0,0,3", dict(roundContinued=1, roundCooling=4, exploreRange=3,
                                                                           preBaseProjectidsStr="SKU021")),
    ("PJT004", "死守", "守備隊が1ラウンドに何度でも戦えるようにする。", "Hold", "0,0,0,0,2", dict(roundContinued=2, roundCooling=3)),
    ("PJT005", "戦時動員", "工場の発注できる数を一時的に増やす。", "Mobilize", "0,2,0,0,1", dict(roundContinued=2, roundCooling=2, orderLimitAdd=2)),
    ("PJT006", "巣の封鎖", "巣の出入口を塞ぎ、敵の増える速さを下げる。", "Seal", "2,0,0,0,1", dict(roundContinued=2, roundCooling=3, monsterGenerationRateReduce=2000)),
    ("PJT012", "資源探査", "地図の上に資源のありかを示し、見つけた建材と予備の履帯を持ち帰る。", "Prospect", "0,0,0,0,1",
     dict(roundContinued=2, roundCooling=2, baseResourceRewardStr="0,3,0,0,0", equipmentRewardStr="EP001")),
    ("PJT017", "急造工場", "工場の印を地図に示す。", "RushFactory", "0,0,0,0,1", dict(roundContinued=2, roundCooling=2)),
)
ICONS = [row[3] for row in DEPARTMENT_ROWS] + [row[3] for row in PROJECTS] + [row[3] for row in COMMANDS]


def base_projects():
    rows = [base_project_row(baseProjectid=key, name=name, desc=desc, icon=f"Project_{icon}", baseProjectType=1,
                             baseResourceCostStr="6,0,0,0,0",
                             baseProjectidsAddStr=",".join(other for other in DEPARTMENTS if other != key),
                             baseResourceCostAddStr="3,0,0,0,0")
            for key, name, desc, icon in DEPARTMENT_ROWS]
    rows += [base_project_row(baseProjectid=key, name=name, desc=desc, icon=f"Project_{icon}", baseProjectType=1,
                              preBaseProjectidsStr=needs, baseResourceCostStr=cost,
                              scoreAdd=500 if key == "SKU022" else 0,
                              buildingCostReduceStr="20,20,0,0,0" if key == "SKU009" else "")
             for key, name, desc, icon, needs, cost in PROJECTS]
    rows += [base_project_row(baseProjectid=key, name=name, desc=desc, icon=f"Project_{icon}", baseProjectType=2,
                              baseResourceCostStr=cost, **more)
             for key, name, desc, icon, cost, more in COMMANDS]
    return rows


# Equipment of the run: two pieces for anybody, one made for the first doll, one for the sky only.
EQUIPMENT = (
    equipment_row(equipmentid="EP001", name="予備の履帯", icon="Equip_Track", desc="外れた履帯の替え。", hp=20),
    equipment_row(equipmentid="EP002", name="照準器", icon="Equip_Scope", desc="狙いを定める光学照準器。", hit=6,
                  critical=4, combatSkillListStr="SE001,1"),
    equipment_row(equipmentid="EP003", name="予備回路", icon="Equip_Circuit", desc="焼けた回路の替え。", armor=4,
                  combatSkillListStr="SE004,1"),
    equipment_row(equipmentid="EP004", name="指揮官の外套", icon="Equip_Coat", desc="セレンが預かる古い外套。",
                  hp=30, luck=5, charRequireStr=DOLLS[0].id, combatSkillListStr="SE002,1"),
    equipment_row(equipmentid="EP005", name="増槽", icon="Equip_Tank", desc="空を長く飛ぶための燃料槽。", dodge=5,
                  charTypeRequireStr="2"),
)

# What a doll gains at levels 2 to 6: a job, a piece of equipment, another arms, and slots.
GROWTH = dict(unlockJobidGrowthStr="0,103,0,104,0", equipmentGrowthStr="EP002,,EP003,,", equipmentSlotGrowthStr="0,1,1,1,1")


def growth(doll):
    second = doll.arms[1].id if len(doll.arms) > 1 else ""
    return GROWTH | dict(unlockArmsidGrowthStr=f",,{second},,", equipmentSlotBase=1)


@data_file("SkillSet")
def skills():
    # A spare circuit's skill has a plain icon, without the glyph of the others.
    return [passive("SE004", "予備電源", "BLU Bolt", "耐久が半分を切ると、1回だけ装甲が上がる。", "self:BF002") | dict(icon="PFE")]
