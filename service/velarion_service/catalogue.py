"""What a trip can be filed under. Ids count from 1 in the order given, so add only at the ends."""

# The program splits a group's record at blanks, so each name is one word.
GROUPS = ["Travel", "Hiking", "Cycling", "Driving", "Food", "Family", "DEMO"]

CATEGORIES = {
    "Outdoors": ["Mountains", "Coast", "Forest trails", "Camping"],
    "Sport": ["Running", "Road cycling", "Mountain biking", "Sailing"],
    "Culture": ["Temples", "Museums", "Old streets", "Festivals"],
    "Leisure": ["Night markets", "Hot springs", "Road trips", "Sightseeing"],
}

SCENIC_SPOTS = {
    "Taipei": ["Taipei 101", "Yangmingshan", "Beitou", "Elsewhere"],
    "New Taipei": ["Jiufen", "Tamsui", "Yehliu", "Elsewhere"],
    "Taichung": ["Gaomei Wetlands", "Wuling Farm", "Elsewhere"],
    "Nantou": ["Sun Moon Lake", "Hehuanshan", "Elsewhere"],
    "Chiayi": ["Alishan", "Elsewhere"],
    "Tainan": ["Anping", "Chihkan Tower", "Elsewhere"],
    "Kaohsiung": ["Lotus Pond", "Cijin", "Elsewhere"],
    "Pingtung": ["Kenting", "Elsewhere"],
    "Yilan": ["Jiaoxi", "Taipingshan", "Elsewhere"],
    "Hualien": ["Taroko Gorge", "Qixingtan", "Elsewhere"],
    "Taitung": ["Green Island", "Sanxiantai", "Elsewhere"],
}

COUNTRIES = {
    "Asia": ["Japan", "South Korea", "China", "Thailand", "Vietnam", "India", "Other Asia"],
    "Europe": ["France", "Germany", "Italy", "Spain", "United Kingdom", "Other Europe"],
    "North America": ["United States", "Canada", "Mexico", "Other North America"],
    "South America": ["Argentina", "Brazil", "Chile", "Peru", "Other South America"],
    "Africa": ["Egypt", "Kenya", "Morocco", "South Africa", "Other Africa"],
    "Oceania": ["Australia", "New Zealand", "Other Oceania"],
}


def heading_id(tree, name):
    """The id of a big category, a city or a continent; 0 when there is none."""
    return next((number for number, heading in enumerate(tree, 1) if heading == name), 0)


def entry_id(tree, name, heading=None):
    """The id of a small category, a spot or a country, under `heading` or any; 0 for none."""
    for number, (candidate, entries) in enumerate(tree.items(), 1):
        if name in entries and heading in (None, candidate):
            return number * 100 + entries.index(name) + 1
    return 0
