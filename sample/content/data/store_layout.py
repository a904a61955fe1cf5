"""The pages of the store."""
from packer import data_file, raw


@data_file("ShopDataCN")
def pages():
    for number, name, entrance, locked in ((999, "結晶石", 1, 0), (101, "補給所", 2, 0), (102, "特選品", 2, 0),
                                           (103, "配属窓口", 2, 0), (105, "蚤の市", 5, 0), (106, "資材店", 5, 0),
                                           (198, "衣装店", 3, 0), (104, "交換所", 4, 1)):
        yield dict(TypeNum=str(number), TypeName=name, SkinShopAd="", StoreType=raw(entrance), UseRes="", Lock=raw(locked),
                   ShowRes=raw(0), CanBuyMore=raw(1), TagName="", ShowType=raw(1), ResDes="")


ITEMS = {"itemmaterials": [dict(itemid="IM4004", dropFrom=r"SHOP*101#SHOP*104#QUEST*2#TXT*催しの報酬でも\n手に入ることがある。")]}
