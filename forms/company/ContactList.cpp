/*
 * Turns contact objects into the cards the contact page shows. Load reads a company's stored
 * phones, addresses, e-mails and web links into the change set and makes a card for each one,
 * FromChangeSet makes the cards again from whatever the set holds, and AssignCompany gives
 * unassigned contacts a company id before they are written.
 */
#include "forms/company/ContactList.h"

#include <optional>

#include "data/ChangeSet.h"
#include "data/objects/Address.h"
#include "data/objects/Company.h"
#include "data/objects/Email.h"
#include "data/objects/Phone.h"
#include "data/objects/Web.h"

namespace {

// Tries the four contact types in turn; any other object gives no card and is left out by the
// callers.
std::optional<ContactCard> CardOf(const Invoice::Object& object) {
  if (auto* address = dynamic_cast<const Invoice::Address*>(&object))
    return ContactCard{ContactKind::Address, address->GetObjectId(), address->GetName(), address->GetDisplayBox()};
  if (auto* phone = dynamic_cast<const Invoice::Phone*>(&object))
    return ContactCard{ContactKind::Phone, phone->GetObjectId(), phone->GetName(), phone->GetPhoneDisplay()};
  if (auto* email = dynamic_cast<const Invoice::Email*>(&object))
    return ContactCard{ContactKind::Email, email->GetObjectId(), email->GetName(), email->GetEmail()};
  if (auto* web = dynamic_cast<const Invoice::Web*>(&object))
    return ContactCard{ContactKind::Web, web->GetObjectId(), web->GetName(), web->GetWeb()};
  return std::nullopt;
}

// Each contact goes into the change set before its card is made, so the set and the cards stay in
// the same order.
template <class Contact>
void Record(const std::vector<Contact>& contacts, ChangeSet& changes, std::vector<ContactCard>& cards) {
  for (const Contact& contact : contacts) {
    changes.Add(contact);
    if (auto card = CardOf(contact)) cards.push_back(*card);
  }
}

// Only a contact whose company id is 0 is changed; one that already names a company keeps it.
template <class Contact>
void SetCompany(Invoice::Object& object, int32_t companyId) {
  if (auto* contact = dynamic_cast<Contact*>(&object); contact && contact->GetCompanyId() == 0)
    contact->SetCompanyId(companyId);
}

}  // namespace

void ContactList::Load(int32_t companyId, ChangeSet& changes, std::vector<ContactCard>& cards) {
  // Cleared first, so company id 0 leaves both the set and the cards empty.
  changes.Clear();
  cards.clear();
  if (companyId == 0) return;
  const Invoice::Company company(companyId);
  std::vector<Invoice::Phone> phones;
  company.GetPhones(phones);
  Record(phones, changes, cards);
  std::vector<Invoice::Address> addresses;
  company.GetAddresses(addresses);
  Record(addresses, changes, cards);
  std::vector<Invoice::Email> emails;
  company.GetEmails(emails);
  Record(emails, changes, cards);
  std::vector<Invoice::Web> webs;
  company.GetWebs(webs);
  Record(webs, changes, cards);
}

std::vector<ContactCard> ContactList::FromChangeSet(const ChangeSet& changes) {
  std::vector<ContactCard> cards;
  // Entries of the set that have no object are skipped.
  for (auto it = changes.begin(); it != changes.end(); ++it)
    if (const Invoice::Object* object = changes.ObjectAt(it))
      if (auto card = CardOf(*object)) cards.push_back(*card);
  return cards;
}

void ContactList::AssignCompany(ChangeSet& changes, int32_t companyId) {
  for (auto it = changes.begin(); it != changes.end(); ++it) {
    Invoice::Object* object = changes.ObjectAt(it);
    if (!object) continue;
    // At most one of these casts matches an object, so each contact is set once.
    SetCompany<Invoice::Address>(*object, companyId);
    SetCompany<Invoice::Phone>(*object, companyId);
    SetCompany<Invoice::Email>(*object, companyId);
    SetCompany<Invoice::Web>(*object, companyId);
  }
}
