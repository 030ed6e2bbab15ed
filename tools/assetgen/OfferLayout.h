#pragma once

class AssetSet;

// The layouts of the offer popups: the six gift packs ("GiftLayer/*.csb", each with
// "bt_close" and "bt_confirm") and the shop ("ShopLayer/ShopLayer.csb": "shop_ScrollView"
// holding the offers "img_prop_bg_1".."_11", each with "bt_price" and its "atla_price",
// and "bt_close"). Roots are full screen with the card in the middle, so the pop-in grows
// the card from the screen's centre and the drop-in brings the whole card down.
class OfferLayout {
public:
    static void generate(AssetSet& assets);
};
