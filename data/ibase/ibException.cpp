/*
 * Holds the message, engine codes and system error of one failed client call. HasCode searches the
 * codes linearly.
 */
#include "data/ibase/ibException.h"

#include <algorithm>
#include <utility>

namespace ibase {

ibException::ibException(std::string message, std::vector<long> codes, int systemError)
    : m_message(std::move(message)), m_codes(std::move(codes)), m_systemError(systemError) {}

bool ibException::HasCode(long code) const {
  return std::find(m_codes.begin(), m_codes.end(), code) != m_codes.end();
}

ibException::~ibException() = default;

}  // namespace ibase
