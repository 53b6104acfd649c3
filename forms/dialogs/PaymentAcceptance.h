#pragma once

// Accept Payment of one stored invoice, without a window: the payment
// dialog is offered what the invoice owes, and the payment it confirms is
// stored in a unit of work of its own, with the invoice's paid state, only
// while the invoice still owes what was offered. When another user paid the
// invoice or changed its total since the dialog read it (or at the same
// moment), nothing is stored: the refusal is told, and the dialog is offered
// what the invoice owes now.

#include <cstdint>
#include <functional>

class ChangeSet;

namespace Invoice {
class DbException;
}

class PaymentAcceptance {
public:
  // Runs the dialog with what the invoice owes; on OK the payment is in the
  // change set and the answer is true.
  using Confirm = std::function<bool(double owed, ChangeSet& changes)>;
  // Tells a refusal or failure (the exception's text).
  using Tell = std::function<void(const Invoice::DbException& error)>;

  // True once a payment is stored; false when the dialog is cancelled, or
  // after a failure that reading anew does not mend (it is told).
  static bool Run(int32_t invoiceId, const Confirm& confirm, const Tell& tell);

};
