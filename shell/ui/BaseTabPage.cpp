/*
 * Sizes a tab page from its template size in dialog units and reports that size as its best size.
 * It rearranges the anchored controls on every resize.
 */
#include "shell/ui/BaseTabPage.h"

BaseTabPage::BaseTabPage(uint32_t templateId, wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL), m_templateId(templateId) {
  Bind(wxEVT_SIZE, &BaseTabPage::OnSize, this);
}

void BaseTabPage::SetTemplateSize(int width, int height) {
  m_templateSize = DialogUnits(this).Size(width, height);
  SetClientSize(m_templateSize);
  InvalidateBestSize();
}

wxSize BaseTabPage::DoGetBestSize() const {
  // Until SetTemplateSize runs, the panel's own best size applies.
  return m_templateSize == wxDefaultSize ? wxPanel::DoGetBestSize() : ClientToWindowSize(m_templateSize);
}

void BaseTabPage::OnSize(wxSizeEvent& event) {
  event.Skip();
  m_anchors.Arrange();
}
