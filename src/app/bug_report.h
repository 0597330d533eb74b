// The bug-report help: the maker's contact address and the message naming it.
#pragma once

#include <QString>

namespace quillmoor {

// The address chosen when the program was built, unless the environment
// variable QUILLMOOR_CONTACT_EMAIL names another; a value that is not an
// address is reported on stderr and ignored.
QString contact_address();
QString default_contact_address();

// The help text, its paragraphs separated by two carriage returns.
QString bug_report_message(const QString& address);

}  // namespace quillmoor
