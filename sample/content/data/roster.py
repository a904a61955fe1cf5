"""Who is in the sample: the dolls with their arms, skins and looks, and the enemies.

The data tables, the art and the voices are all made from these two lists.
"""

from dataclasses import dataclass

GROUND, SKY = 1, 2
FIGHTER, ATTACKER, BOMBER, TANK, DESTROYER, FLAK, ARTILLERY = range(1, 8)
HEAVY, MEDIUM, LIGHT = 1, 2, 3

CLASS_NAMES = {FIGHTER: "戦闘機", ATTACKER: "攻撃機", BOMBER: "爆撃機", TANK: "戦車", DESTROYER: "駆逐戦車",
               FLAK: "対空砲", ARTILLERY: "自走砲"}
SCHOOL_NAMES = {1: "白嶺学舎", 2: "灯台工科院", 3: "紅楓士官校", 4: "潮見女学院", 5: "星渡り天文塾"}


@dataclass(frozen=True)
class Look:
    hair_style: str  # long, bob, short, ponytail, twintails, braid or bun
    hair: str
    eyes: str
    uniform: str
    accent: str
    accessory: str = ""  # beret, cap, goggles, ribbon, glasses, headset or hairpin


@dataclass(frozen=True)
class Skin:
    id: str
    name: str
    uniform: str
    accent: str
    is_initial: bool


@dataclass(frozen=True)
class Arms:
    id: str
    name: str
    tier: int  # 0 for the base arms, 1 and 2 for its remodels
    skins: tuple


@dataclass(frozen=True)
class Doll:
    key: str  # the four digits shared by her doll, arms and skin ids, her bundle and her voice bank
    name: str
    surname: str
    unit_class: int
    weight: int
    rarity: int
    school: int
    arms_count: int
    look: Look
    description: str
    outfit: tuple = ()  # name, uniform and accent of a second skin for the base arms

    @property
    def id(self):
        return f"DOL{self.key}"

    @property
    def kind(self):
        return SKY if self.unit_class <= BOMBER else GROUND

    @property
    def piece_id(self):
        return f"IM9{self.key}"

    @property
    def arms(self):
        return tuple(self._arms(tier) for tier in range(self.arms_count))

    @property
    def skins(self):
        return tuple(skin for arms in self.arms for skin in arms.skins)

    def _arms(self, tier):
        arms_id = f"ARM{self.key}{tier + 1:02}"
        # Her arms carry her name, so that a card, a battle and a story call her the same.
        name = self.name + ("", "改", "改二")[tier]
        skins = [Skin(arms_id + "01", f"{name}制服", self.look.uniform, self.look.accent, True)]
        if tier == 0 and self.outfit:
            skins.append(Skin(arms_id + "02", *self.outfit, False))
        return Arms(arms_id, name, tier, tuple(skins))


@dataclass(frozen=True)
class Enemy:
    key: str  # the three digits of its bundle
    name: str
    unit_class: int
    weight: int  # 1 to 5
    rarity: int
    shape: str  # crawler, walker, turret, mortar, drone, wing, fortress or leviathan
    body: str
    glow: str
    description: str
    is_boss: bool = False

    @property
    def id(self):
        return f"ENM{self.key}"

    @property
    def skin_id(self):
        return f"ENM{self.key}01"

    @property
    def kind(self):
        return SKY if self.unit_class <= BOMBER else GROUND


DOLLS = [
    Doll("1001", "セレン", "アルヴィク", TANK, MEDIUM, 3, 1, 3,
         Look("long", "#C9D6EA", "#54B1FF", "#2E4A7D", "#FFC000"),
         "隊の予定をすべて覚えている、物静かなまとめ役。", ("雪祭りの外套", "#E4EAF4", "#54B1FF")),
    Doll("1007", "カリン", "トウドウ", TANK, LIGHT, 2, 2, 2,
         Look("bob", "#B8553A", "#5BD69B", "#4A5D3A", "#FFC000"),
         "考えるより先に走り出す切り込み役。工具の扱いは隊で一番。", ("整備班のつなぎ", "#C9772E", "#EEF2F8")),
    Doll("1010", "ノア", "クレイル", DESTROYER, MEDIUM, 1, 3, 2,
         Look("long", "#3D3452", "#FFC000", "#7A2A3C", "#FFC000"),
         "口数は少ないが、狙った的は外さない夜型の射手。", ("月見の装い", "#2B2F5C", "#F2E3A0")),
    Doll("1015", "ミルカ", "ハーネ", FLAK, LIGHT, 1, 4, 2,
         Look("twintails", "#F0C674", "#4FC3C7", "#2F6F73", "#FF8FA3", "ribbon"),
         "いつも空を見上げている。雨と敵機の気配には誰より早く気づく。"),
    Doll("1017", "ドロテ", "ヴァイスマン", ARTILLERY, HEAVY, 2, 5, 2,
         Look("braid", "#7A5238", "#C58BFF", "#5B4A36", "#5BD69B", "glasses"),
         "弾道計算が趣味の読書家。本の続きが気になると撃つのが速くなる。"),
    Doll("1020", "イルゼ", "ガルトナー", TANK, HEAVY, 3, 3, 3,
         Look("ponytail", "#E8DDB5", "#FF5A52", "#30343F", "#FF5A52", "cap"),
         "仲間の前に立つことを誇りとする、生真面目な盾役。", ("式典礼装", "#F1ECE0", "#C9A227")),
    Doll("1021", "スズナ", "ミナセ", DESTROYER, HEAVY, 2, 4, 2,
         Look("bun", "#22283A", "#FF9E57", "#6B3F7A", "#EEF2F8", "hairpin"),
         "茶の湯と待ち伏せを好む。どちらも間合いが肝心だと言う。"),
    Doll("2001", "リュカ", "フェルネ", FIGHTER, LIGHT, 3, 5, 3,
         Look("short", "#7FC4F0", "#FFC000", "#E4EAF4", "#54B1FF", "goggles"),
         "夜明けの一番機を誰にも譲らない、負けず嫌いの飛び手。", ("夏空の飛行服", "#2FA3B8", "#FFE27A")),
    Doll("2002", "ティナ", "オルソ", ATTACKER, MEDIUM, 1, 2, 2,
         Look("ponytail", "#F08A4B", "#54B1FF", "#7A6A3A", "#FF5A52", "headset"),
         "低く飛ぶほど機嫌がよくなる。通信はいつも少し騒がしい。"),
    Doll("2003", "オルガ", "セヴェリン", BOMBER, HEAVY, 3, 1, 2,
         Look("braid", "#B9A3E3", "#5BD69B", "#3B3566", "#FFC000", "beret"),
         "おっとりした年長者。焼き菓子も爆弾も多めに積んでくる。", ("茶会のドレス", "#9C4F74", "#F6E7D2")),
    Doll("2005", "フィオ", "ランベル", BOMBER, MEDIUM, 2, 3, 2,
         Look("bob", "#F2A7C3", "#8F7BFF", "#8A4B3A", "#EEF2F8", "beret"),
         "雲の形を手帳に描きためている。昼寝の場所にも詳しい。"),
    Doll("2008", "エマ", "ソルベリ", FIGHTER, MEDIUM, 1, 4, 2,
         Look("short", "#6FB58A", "#FF9E57", "#34506B", "#5BD69B", "hairpin"),
         "僚機の背中を守るのが得意な、面倒見のよい努力家。"),
]

ENEMIES = [
    Enemy("001", "サビムシ", TANK, 1, 1, "crawler", "#8A5A44", "#FF9E57", "線路の鉄をかじって増える小型の機械。群れで押し寄せる。"),
    Enemy("002", "クロガネ歩哨", DESTROYER, 2, 1, "walker", "#4B5568", "#FF5A52", "長い脚で霧の中を巡回し、装甲を射抜く杭を放つ。"),
    Enemy("003", "トゲ砲座", FLAK, 2, 2, "turret", "#566B4E", "#FFC000", "空へ向けて無数の針を撃ち上げる。地上への備えは薄い。"),
    Enemy("004", "ススフキ臼砲", ARTILLERY, 3, 2, "mortar", "#5E4A66", "#FF7A3D", "燃える煤の塊を遠くへ降らせる。近づけばもろい。"),
    Enemy("005", "キリバチ", FIGHTER, 1, 1, "drone", "#7D7440", "#FFE27A", "霧にまぎれて飛ぶ小型機。羽音が聞こえたときにはもう近い。"),
    Enemy("006", "ヨルエイ", BOMBER, 3, 2, "wing", "#35456B", "#C58BFF", "平たい翼で音もなく現れ、地上へ鉄片をまき散らす。"),
    Enemy("007", "操車場の主", TANK, 4, 3, "fortress", "#6B3434", "#FF5A52", "廃機関車を取り込んで育った巨体。傷つくと外殻を開いて暴れる。", True),
    Enemy("008", "雲喰らい", ATTACKER, 5, 3, "leviathan", "#2F5560", "#5BF0E0", "嵐を連れて回遊する空の巨影。霧の源だと噂されている。", True),
]

DOLLS_BY_ID = {doll.id: doll for doll in DOLLS}
ENEMIES_BY_ID = {enemy.id: enemy for enemy in ENEMIES}
