"""The pages of the store. This file keeps its numbers as JSON numbers, unlike the other data files."""
from packer import data_file, raw

# Entrances: 1 crystals, 2 supplies, 3 skins, 4 exchange, 5 materials, 6 events, 7 the monthly page.
PAGES = (
    # number, name, entrance, currencies, help texts, grid, several at once, locked, tag, pictures
    (999, "結晶石", 1, "Icon_Res_6", "有償と無償の結晶石の合計です。\\n有償の結晶石から先に使われることはありません。", 2, 0, 0, "Tag_Bonus", ""),
    (101, "補給所", 2, "Icon_Res_6*Icon_Res_1", "*購入に使う結晶石です。*補給で受け取る合金の所持数です。", 1, 1, 0, "", ""),
    (102, "特選品", 2, "Icon_Res_3", "", 1, 0, 0, "", ""),
    (103, "配属窓口", 2, "Icon_Res_6", "", 1, 0, 0, "", ""),
    (198, "衣装店", 3, "IM0003", "衣装の購入に使う許可証です。\\n割引券があれば安く購入できます。", 1, 0, 0, "",
     "Ad_Skin1,Ad_Skin2,Ad_Skin3"),
    (107, "メダル交換", 4, "SP1*IM4004", "*交換メダルは催しや任務で手に入ります。", 1, 1, 0, "", ""),
    (104, "交換所", 4, "IM4004", "", 1, 0, 1, "", ""),
    (105, "蚤の市", 5, "Icon_Res_3*Icon_Res_6", "", 1, 0, 0, "", ""),
    (106, "資材店", 5, "Icon_Res_3*Icon_Res_6", "", 1, 0, 0, "", ""),
    (108, "灯籠市", 6, "Icon_Res_1", "", 2, 0, 0, "Tag_Limited", ""),
    (199, "月間補給", 7, "SP2*Icon_Res_6", "", 2, 0, 0, "", "Store7_Picture"),
)


@data_file("ShopDataCN")
def pages():
    for number, name, entrance, currencies, helps, grid, several, locked, tag, pictures in PAGES:
        yield dict(TypeNum=str(number), TypeName=name, SkinShopAd=pictures, StoreType=raw(entrance), UseRes=currencies,
                   Lock=raw(locked), ShowRes=raw(0), CanBuyMore=raw(several), TagName=tag, ShowType=raw(grid), ResDes=helps)


# The lantern market's lucky box holds medals; the exchange takes them rather than sells them.
ITEMS = {"itemmaterials": [dict(itemid="IM4004", dropFrom=r"SHOP*108#TXT*催しの報酬でも\n手に入ることがある。")]}
