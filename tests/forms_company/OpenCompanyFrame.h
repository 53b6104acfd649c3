#pragma once

// A company's form as the program opens it: its frame made from the
// template, given the company and the first page, and initially updated.

#include <cstdint>

#include "common/ui/DocTemplate.h"
#include "common/ui/Document.h"
#include "forms/company/CompanyFrame.h"
#include "shell/FormArguments.h"

namespace corvane::test {

inline CompanyFrame* OpenCompanyFrame(DocTemplate& formTemplate, Document& document, int32_t companyId,
                                      uint32_t initialPage) {
  auto* frame = dynamic_cast<CompanyFrame*>(formTemplate.CreateNewFrame(document));
  if (!frame) return nullptr;
  FormArguments arguments;
  arguments.objectId = companyId;
  arguments.initialPage = initialPage;
  frame->SetFormArguments(arguments);
  DocTemplate::InitialUpdateFrame(frame);
  return frame;
}

}  // namespace corvane::test
