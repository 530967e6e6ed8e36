#include "records/office/CDocumentRec.h"

const RecordLayout& CDocumentRec::Layout() {
  using R = CDocumentRec;
  static const RecordLayout layout("Document", {
      {&R::DocCode, "DocCode"},
      {&R::DocName, "DocName"},
      {&R::LocalName, "LocalName"},
      {&R::ServerName, "ServerName"},
      {&R::userid, "userid"},
      {&R::Status, "Status"},
      {&R::TransferStatus, "TransferStatus"},
      {&R::CompCode, "CompCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
