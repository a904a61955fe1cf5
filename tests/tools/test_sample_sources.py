"""The places that the sample names for getting an item are places that give it."""

import importlib
import json
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "sample"), str(ROOT / "tools")]
for module in sorted((ROOT / "sample" / "content" / "data").glob("*.py")):
    importlib.import_module(f"content.data.{module.stem}")
from packer import data  # noqa: E402

FILES = data.collect()
# The quest tab that a quest source's text names: main, daily, event.
QUEST_KINDS = {"1": "3", "2": "1", "3": "4"}
# Activities whose page lists quests of their type id.
QUEST_ACTIVITIES = {"3", "4", "6"}
SIGN_IN, STORE = "1", "5"
# The client's own texts, of which a daily source's row shows the one of its type: "229" for type 1 on.
CODE_TEXTS = json.loads((ROOT / "assets" / "Texts" / "items.json").read_text(encoding="utf-8"))
DAILY_TEXT = 228


def ids(pairs, separator):
    """The item ids of a list such as "IT0001,2|IT0002,1" or "IM1002,3,IM1005,3"."""
    if separator == ",":
        return set(pairs.split(",")[::2]) - {""}
    return {pair.split(",")[0] for pair in pairs.split(separator) if pair}


def events():
    for zone in FILES["CampaignSet"]:
        for campaign in zone["campaignList"]:
            yield from campaign["comevents"]
            yield from campaign["resevents"]


def drops(family="", daily=""):
    return {item for event in events() if event["eventID"].startswith(family)
            and daily in ("", event.get("dailyEventType")) for item in event["EventDrop"].split(",")}


def sold(page):
    return {item for good in FILES["ShopSet"] if good["type"] == page
            for step in good["itemReward"].split("|") for item in ids(step, ",")}


def quest_rewards(kind):
    return {item for quest in FILES["QuestsSet"] if quest["type"] == kind for item in ids(quest["userItems"], "|")}


def activity_rewards(activity):
    kind, code = activity["activityType"], activity["activityTypeId"]
    if kind == SIGN_IN:
        return {item for track in FILES["SignedSet"] if track["signedCode"] == code
                for day in track["signeds"] for item in ids(day["itemReward"], ",")}
    if kind == STORE:
        return {item for good in FILES["ShopSet"] if good["shopid"] == code for item in ids(good["itemReward"], ",")}
    return quest_rewards(code) if kind in QUEST_ACTIVITIES else set()


def activity(value):
    # The popup finds an activity by its id, and the jump opens the check-in page of that type id: one activity must
    # answer to both.
    return next((row for row in FILES["ActivitySet"]
                 if row["activityId"] == value and row["activityTypeId"] == value), None)


def given(kind, value):
    """What the place of a source gives, or None when the popup shows no row for it or its jump leads elsewhere."""
    if kind == "MAP":
        return drops(value) if any(event["eventID"] == value for event in events()) else None
    if kind == "SHOP":
        return sold(value) if any(page["TypeNum"] == value for page in FILES["ShopDataCN"]) else None
    if kind == "QUEST":
        return quest_rewards(QUEST_KINDS[value]) if value in QUEST_KINDS else None
    if kind == "MAPDAY":
        # The row's text must name the training type that gives the item, as the select panel shows it.
        shown = {str(row["EventType"]): row["Describe"] for row in FILES["EventTypeDetail"]}
        text = CODE_TEXTS.get(str(DAILY_TEXT + int(value))) if value.isdigit() else None
        return drops("DVE", value) if text and shown.get(value) == text else None
    if kind == "SEARCH":
        return drops("SVE") | drops("RVE")
    if kind == "ACT":
        # The row is locked unless a running home banner has the activity's id.
        promoted = any(str(banner["Id"]) == value and banner["Pos"] == f"ACT*{value}" for banner in FILES["AdData"])
        return activity_rewards(activity(value)) if activity(value) and promoted else None
    return None


class SampleSourcesTest(unittest.TestCase):
    def test_every_source_of_an_item_gives_that_item(self):
        # Materials named stages that drop a lower grade, the ticket and the medals a store page that sells neither.
        sourced = [(kind, item) for kind, rows in FILES["ItemSet"].items() for item in rows
                   if "*" in item["dropFrom"]]
        self.assertGreater(len({kind for kind, _ in sourced}), 4)
        for kind, item in sourced:
            for entry in item["dropFrom"].split("#"):
                source, _, value = entry.partition("*")
                if source == "TXT":
                    continue
                with self.subTest(item=item["itemid"], source=entry):
                    self.assertIn(item["itemid"], given(source, value.split("*")[0]) or set())

    def test_a_gifts_source_names_one_place(self):
        # The favour scene's buy button jumps with the whole source text, which two sources would spoil.
        for item in FILES["ItemSet"]["itemFavorite"]:
            with self.subTest(item=item["itemid"]):
                self.assertNotIn("#", item["dropFrom"])

    def test_a_banner_that_opens_the_store_names_one_of_its_pages(self):
        # The supplies banner named no page, so it left the player on the store's front.
        pages = {page["TypeNum"] for page in FILES["ShopDataCN"]}
        banners = [banner for banner in FILES["AdData"] if banner["Pos"].startswith("SHOP*")]
        self.assertTrue(banners)
        for banner in banners:
            with self.subTest(banner=banner["Id"]):
                self.assertIn(banner["Pos"].split("*")[1], pages)


if __name__ == "__main__":
    unittest.main()
