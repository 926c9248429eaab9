/*
 * Fills and empties the item detail panel of a trade window. Show starts with Clear, then writes
 * the parts that are assigned; both set _showing to match the panel.
 */
#include "tavern/TradeTooltip.h"

#include <string>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/Item.h"

REGISTER_COMPONENT(TradeTooltip);

// The caller settles the price: TradeWindow passes the full price for a goods cell and the sell
// price for a bag cell.
void TradeTooltip::Show(const Item& item, int shownPrice) {
    Clear();
    if (itemName) itemName->text = item.ItemName();
    if (description) description->text = item.Description();
    if (price) price->text = std::to_string(shownPrice);
    if (priceText) priceText->gameObject().SetActive(true);
    if (image) {
        image->SetSprite(item.Sprite());
        image->color = {1, 1, 1, 1};
    }
    if (border) border->SetActive(true);
    _showing = true;
}

void TradeTooltip::Clear() {
    if (itemName) itemName->text.clear();
    if (description) description->text.clear();
    if (price) price->text.clear();
    if (priceText) priceText->gameObject().SetActive(false);
    if (image) {
        image->SetSprite(nullptr);
        // Alpha 0 hides the image, which is why Show has to set the colour back to opaque white.
        image->color = {0, 0, 0, 0};
    }
    if (border) border->SetActive(false);
    _showing = false;
}

void TradeTooltip::Awake() {
    Clear();
}

void TradeTooltip::Fields(engine::FieldVisitor& v) {
    v("nameLabel", itemName);  // "itemName" names an item in data
    v("description", description);
    v("price", price);
    v("priceText", priceText);
    v("image", image);
    v("border", border);
}
