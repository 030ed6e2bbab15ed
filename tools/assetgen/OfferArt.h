#pragma once

class AssetSet;

// The pictures of the offer popups: the gift packs' card, buy button, titles and what
// each pack gives ("GiftLayer/"), and the shop's card, title, offer rows and price button
// ("ShopLayer/"). The goods themselves are the item, head and currency pictures.
class OfferArt {
public:
    static void generate(AssetSet& assets);
};
