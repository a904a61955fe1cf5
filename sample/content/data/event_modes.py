"""Scouting, a campaign system and a story collection."""

from content.data.campaign import stage
from content.data.rows import row_maker
from packer import data_file, ref

scout_map_data_row = row_maker(
    "mapId skin highArea buildArea monsterPool aircraftId evacuationBuild r1Radius r2Radius r3Radius "
    "r1GuaranteeWonderCount r1GuaranteeSupplyCount r2GuaranteeWonderCount r2GuaranteeSupplyCount "
    "r3GuaranteeWonderCount r3GuaranteeSupplyCount",
    "initialOli initialFilm oliConsumptionLow oliConsumptionHigh")
scout_base_config_data_row = row_maker(
    "spyId mapId name multiplier closingTime openingTime focusBox eventId guaranteedRewardsBR guaranteedRewardsItem "
    "successRewardsBR successRewardsItem potentialRewardsBR potentialRewardsItem",
    "spyType")
scout_building_data_row = row_maker(
    "buildId skinId monId probabilityA probabilityB commonBox resourcePool boxSkin",
    "buildType volume")
scout_monster_data_row = row_maker(
    "monId skinId boxPool rangeProbability",
    "monType pathfindingType damage minDistance isHighLandSpawn")
scout_air_craft_data_row = row_maker(
    "aircraftId type scope skinId",
    "oil film")
campaign_system_row = row_maker(
    "campaignsystemid battlefieldid campaignSystemItemId icon1 icon2 title battlefieldBg exchangeOfficeId "
    "battlefielditemid",
    "orderid battlefieldItemNumMax questTypeId")
campaign_system_campaign_row = row_maker(
    "campaignsystemid campaignid icon1 icon2 campaignSystemName",
    "orderid battlefieldlevelcondition timecondition")
campaign_system_battle_field_row = row_maker(
    "battlefieldid itemreward resourcereward icon",
    "battlefieldlevel levelitemnum bonus")
campaign_system_event_row = row_maker(
    "eventidcondition itemcost dollsId",
    "type battlefieldlevelcondition timecondition firsttokenreward")
campaign_system_config_row = row_maker(
    "latestCampaignCover latestStoryCollectionCover reengravedEventCover banner storyPos overflowItemId")
exchange_office_page_row = row_maker(
    "exchangeofficepageid exchangeofficepagename exchangeofficeid orderid",
    "opentime closetime")
exchange_office_item_row = row_maker(
    "exchangeItemId exchangeofficepageid exchangeOfficePageOrder eventcondition itemCondition",
    "tokencost itemNum campaignsystemitemcost campaignsystemitemnumcondition battlefieldlevelcondition "
    "opentimecondition closeTimeCondition")
exchange_office_cost_row = row_maker(
    "costId exchangeofficeid itemreward resourcereward",
    "campaignsystemitemnum")


@data_file("GameConfigSet", order=1)
def scout_settings():
    return dict(spyConfig="[baseStamina:20_N_N_N_480_5_1_0_9_IM0003_3]")


def scout_ridge():
    """The high ground of the wilds: a ridge running north-east across the middle of the map."""
    points = []
    for x in range(36, 66):
        centre = 40 + (x - 36) * 2 // 3
        for y in range(centre - 3, centre + 4):
            points.append(f"{x}:{y}")
    return ",".join(points)


@data_file("SpySet")
def scouting():
    return dict(
        TbSpyMapMap=[scout_map_data_row(mapId="SM1", skin="wilderness", initialOli=200, initialFilm=6, oliConsumptionLow=1,
                                   oliConsumptionHigh=2, aircraftId="ac1,ac2,ac3", highArea=scout_ridge(),
                                   buildArea="SB1-30:30,SB2-62:22,SB3-71:68,SB4-24:76", evacuationBuild="SB4",
                                   monsterPool="mon1,mon2")],
        TbSpyBaseConfigMap=[scout_base_config_data_row(spyId="SP1", mapId="SM1", name="風の荒野", eventId="EVE0101105",
                                                 guaranteedRewardsItem="IM1001:2")],
        TbSpyBuildMap=[scout_building_data_row(buildId="SB1", buildType=1, commonBox="B1", volume=1),
                       scout_building_data_row(buildId="SB2", buildType=2, commonBox="B2", volume=1),
                       scout_building_data_row(buildId="SB3", buildType=3, resourcePool="oil:30,film:2", volume=2),
                       scout_building_data_row(buildId="SB4", buildType=4, volume=1)],
        TbSpyMonsterMap=[scout_monster_data_row(monId="mon1", damage=30, minDistance=6),
                         scout_monster_data_row(monId="mon2", damage=60, minDistance=6)],
        TbSpyScoutAirCraft=[scout_air_craft_data_row(aircraftId=f"ac{n}", type=f"getVision:{4 * n}", scope="true:20", film=n)
                            for n in (1, 2, 3)])


@data_file("CampaignSystemSet")
def campaign_system():
    battle = stage("CSE0101", "凍った転車台", campaignid="CSC01")
    return dict(
        campaignSystem=[campaign_system_row(campaignsystemid="CS01", title="冬の支線", battlefieldid="BF01",
                                        battlefielditemid="IM99999", campaignSystemItemId="IM4004",
                                        exchangeOfficeId="EO01")],
        campaignSystemCampaign=[campaign_system_campaign_row(campaignsystemid="CS01", campaignid="CSC01")],
        battlefield=[campaign_system_battle_field_row(battlefieldid="BF01", battlefieldlevel=n, levelitemnum=50 * n,
                                                itemreward="IT0002,1") for n in (2, 3, 4)],
        campaignCombatEventCampaignSystem=[campaign_system_event_row(
            itemrewardset="[IM1001_1]", landesid="EG0001", staminacount=10, eventbgm="BGM_Battle") | battle])


@data_file("CampaignSystemConfigSet")
def hub_covers():
    return campaign_system_config_row(
        mainStoryChapterCover="ZON01#Hub_ZON01,ZON02#Hub_ZON02", latestCampaignCover="Hub_System",
        latestStoryCollectionCover="Hub_Collection", reengravedEventCover="Hub_Story", storyPos="ST*CHA001",
        banner="外伝「灯籠祭り」開催中,Hub_Banner,ST*CHA001", overflowItemId="IM4004")


@data_file("MoblistTriggerSet")
def battle_conditions():
    return [dict(triggerId="MT1", triggerName="敵をすべて撃破する")]


@data_file("CampaignSystemFileSet")
def notes_and_photos():
    return dict(file=[dict(campaignsystemid="CS01", id="N1", itemid="ID0002", title="駅員の書き置き", icon="",
                           value="始発までに雪をかいておくこと。")], filePhoto=[])


@data_file("CampaignSystemExchangeOfficeSet")
def exchange_office():
    return dict(
        exchangeOfficePage=[exchange_office_page_row(exchangeofficepageid="EP01", exchangeofficepagename="常設",
                                                exchangeofficeid="EO01", orderid=1)],
        exchangeOfficeItem=[exchange_office_item_row(exchangeItemId="EI01", exchangeofficepageid="EP01", itemNum=5,
                                                exchangeOfficePageOrder=1, itemReward="IT0002,1",
                                                campaignsystemitemcost=20)],
        exchangeOfficeCost=[exchange_office_cost_row(costId="EC01", exchangeofficeid="EO01", campaignsystemitemnum=100,
                                                itemreward="IT0003,1")])

