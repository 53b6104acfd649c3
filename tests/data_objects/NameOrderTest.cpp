// Lists by name come in the order the user's locale sorts names, not in the
// database's code-by-code order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ObjectsFixture.h"
#include "data/objects/Company.h"
#include "data/objects/PhoneCode.h"
#include "data/objects/PriceGroup.h"
#include "data/objects/PriceList.h"
#include "data/objects/Tax.h"
#include "platform/LocaleFormat.h"
#include "tests/support/Locales.h"

namespace {

using Names = std::vector<std::wstring>;

// Stored in an order that is neither the database's nor the locale's.
const Names kStored = {L"Öko", L"Zander", L"apfel", L"Äpfel GmbH"};
// In code-by-code order, 'Z' (0x5A) sorts before 'a' (0x61), which sorts before 'Ä' (0xC4) and 'Ö'
// (0xD6). That gives Zander, apfel, Äpfel GmbH, Öko. German order sorts umlauts with their base
// letter, so "apfel", a prefix of "äpfel gmbh", comes first.
const Names kGerman = {L"apfel", L"Äpfel GmbH", L"Öko", L"Zander"};

class NameOrderTest : public corvane::test::ObjectsTest {
protected:
  // The test stops if de_DE is not installed, since every expectation here depends on it.
  void SetUp() override {
    ObjectsTest::SetUp();
    const auto german = corvane::test::InstalledLocale("de_DE.UTF-8");
    ASSERT_TRUE(german);
    platform::SetUserLocaleOverride(german);
  }
  void TearDown() override {
    // The override is cleared before the base teardown so the German order does not carry into
    // other tests.
    platform::SetUserLocaleOverride(std::nullopt);
    ObjectsTest::TearDown();
  }

  // Callers name Object explicitly, because a lambda argument cannot deduce the std::function
  // parameter.
  template <class Object>
  static Names NamesOf(const std::vector<Object>& objects,
                       std::function<std::wstring(const Object&)> nameOf) {
    Names names;
    for (const Object& object : objects) names.push_back(nameOf(object));
    return names;
  }
};

TEST_F(NameOrderTest, ClientsItemsAndReferenceListsSortAsTheUsersLocale) {
  // Each name is stored as a company, an item, a tax and a phone code in one unit of work. A phone
  // code also needs a code, so the name's length is used.
  Committed([&] {
    for (const std::wstring& name : kStored) {
      Invoice::Company company;
      company.SetName(name);
      company.Save();
      NewItem(name);
      Invoice::Tax tax(0);
      tax.SetName(name);
      tax.Save();
      Invoice::PhoneCode code(0);
      code.SetCountry(name);
      code.SetCode(std::to_wstring(name.size()));
      code.Save();
    }
  });
  auto name = [](const auto& object) { return object.GetName(); };

  std::vector<Invoice::Company> companies;
  Invoice::GetAllCompanies(companies);
  EXPECT_EQ(NamesOf<Invoice::Company>(companies, name), kGerman);
  companies.clear();
  Invoice::SearchCompanies(L"e", companies);  // "Öko" has none
  EXPECT_EQ(NamesOf<Invoice::Company>(companies, name), (Names{L"apfel", L"Äpfel GmbH", L"Zander"}));

  std::vector<Invoice::Item> items;
  // With no groups given, all four items are expected.
  Invoice::GetItemsOfGroups({}, items);
  EXPECT_EQ(NamesOf<Invoice::Item>(items, name), kGerman);

  std::vector<Invoice::Tax> taxes;
  Invoice::GetAllTaxes(taxes);
  EXPECT_EQ(NamesOf<Invoice::Tax>(taxes, name), kGerman);

  std::vector<Invoice::PhoneCode> codes;
  Invoice::GetAllPhoneCodes(codes);
  EXPECT_EQ(NamesOf<Invoice::PhoneCode>(codes, [](const auto& code) { return code.GetCountry(); }), kGerman);
}

TEST_F(NameOrderTest, APriceListShowsItsItemsInTheUsersOrder) {
  Invoice::PriceGroup group;
  Committed([&] {
    for (const std::wstring& name : kStored) NewItem(name);
    group.SetName(L"Retail");
    group.Save();
  });
  std::vector<Invoice::PriceList> prices;
  group.GetPriceLists(prices);
  Names names;
  // Each price entry is resolved to its item's name. The result is expected in German order, one
  // entry per item.
  for (const auto& price : prices) names.push_back(Invoice::Item(price.GetItemId()).GetName());
  EXPECT_EQ(names, kGerman);
}

// A list appended to keeps what it held and orders only what came.
TEST_F(NameOrderTest, WhatTheCallerHeldStaysFirst) {
  Committed([&] {
    for (const std::wstring& name : kStored) {
      Invoice::Tax tax(0);
      tax.SetName(name);
      tax.Save();
    }
  });
  // The vector starts with one held tax whose name German order would place last. It must stay
  // first, with only the fetched taxes sorted after it.
  std::vector<Invoice::Tax> taxes(1);
  taxes[0].SetName(L"zzz held");
  Invoice::GetAllTaxes(taxes);
  Names expected = {L"zzz held"};
  expected.insert(expected.end(), kGerman.begin(), kGerman.end());
  EXPECT_EQ(NamesOf<Invoice::Tax>(taxes, [](const auto& tax) { return tax.GetName(); }), expected);
}

}  // namespace
