#pragma once

// The page kit: what every page, dialog and the HUD are described with, from inside a builder. The canvas is 1280 by
// 720 units. Describe a screen as it looks in English; in Persian it mirrors by itself.
//
//     using namespace Kit;
//
//     auto& menu = AddMenu<UI::MainMenu>(root);
//     auto shop = AddPage<ShopPage>(menu, "Shop", "ShopTitle");
//     auto& card = Card(shop.Body, At::TopLeft(0, 0, 360, 240));
//     Label(card, "Armor", At::TopBand(12, 40, 20), Style::Heading.Start());
//     shop.Page.Wear = Bar(card, At::Center(0, 0, 320, 24), Palette::Turquoise);
//     auto buy = PriceButton(card, "Buy", At::Bottom(0, 12, 320, 64), Look::Gold);
//     shop.Page.Price = buy.Price;
//     OnClick(buy.Button, shop.Page, &ShopPage::Buy);

#include "content/ui/Box.h"
#include "content/ui/Controls.h"
#include "content/ui/Elements.h"
#include "content/ui/Pages.h"
#include "content/ui/Style.h"
