#include "business/stock/CostLayers.h"

#include <functional>
#include <memory>

#include "db/WorkingCopy.h"
#include "msg/TextHelpers.h"
#include "records/stock/CFIFOCostRec.h"
#include "records/stock/CFILOCostRec.h"

namespace {

// What differs between the two layer tables.
template <class Layer>
struct LayerMethod;

template <>
struct LayerMethod<CFIFOCostRec> {
  static constexpr const char* kWalkOrder = " order by ENTERTIME, IDKEY";
  // The oldest layer's cost stays current while later receipts arrive.
  static constexpr bool kEveryReceiptSetsCost = false;
  static double& CurrentCost(CCurrentStockRec& stock) { return stock.FIFOCost; }
};

template <>
struct LayerMethod<CFILOCostRec> {
  static constexpr const char* kWalkOrder = " order by ENTERTIME DESC, IDKEY DESC";
  static constexpr bool kEveryReceiptSetsCost = true;
  static double& CurrentCost(CCurrentStockRec& stock) { return stock.FILOCost; }
};

const char* kUsedUp = "done";

std::string TableOf(const RecordLayout& layout) { return layout.Table().name; }

template <class Layer>
void AddLayer(CAccountSetDb& set, const std::string& compCode, const CRecordInsRec& line, CCurrentStockRec& stock) {
  double& current = LayerMethod<Layer>::CurrentCost(stock);
  if (LayerMethod<Layer>::kEveryReceiptSetsCost || current <= 0) {
    current = line.UnitCost;
    set.Save(stock);
  }
  Layer layer;
  layer.IDKey = line.IDKey;
  layer.RICode = line.RICode;
  layer.CompCode = compCode;
  layer.WhCode = line.WhCode;
  layer.InvCode = line.InvCode;
  layer.EnterTime = NowStamp();
  layer.Qty = line.Qty;
  layer.Cost = line.UnitCost;
  set.Save(layer);
}

// The delete of the layers marked used up, of every item of the set.
template <class Layer>
CBoundSql UsedUpLayersPurge() {
  return CBoundSql{"delete from " + TableOf(Layer::Layout()) + " where COMPCODE = ?", {CDbValue::Text(kUsedUp)}};
}

template <class Layer>
void PurgeUsedUpLayers(CAccountSetDb& set) {
  set.Execute(UsedUpLayersPurge<Layer>());
}

// The layers of a warehouse and item (of one company when compCode is given)
// in the method's walk order.
template <class Layer>
CBoundSql LayerSelection(const std::string* compCode, const std::string& whCode, const std::string& invCode) {
  CBoundSql sql{"select * from " + TableOf(Layer::Layout()) + " where ", {}};
  if (compCode != nullptr) {
    AppendTextEquals(sql, "COMPCODE", *compCode);
    sql.text += " and ";
  }
  AppendTextEquals(sql, "WHCODE", whCode);
  sql.text += " and ";
  AppendTextEquals(sql, "INVCODE", invCode);
  sql.text += LayerMethod<Layer>::kWalkOrder;
  return sql;
}

// Hands the selected layers to take in order until it answers false. A
// file's selection is a snapshot, so the saves of take do not disturb it; a
// data source's rows are walked in a working copy (db/WorkingCopy.h), the
// deletion purgedFirst, when given, sent with the selection.
template <class Layer>
void WalkLayers(CRuleBooks& books, const CBoundSql& selection, const std::function<bool(Layer&)>& take,
                const CBoundSql* purgedFirst = nullptr) {
  if (books.OnDataSource()) {
    bool more = true;
    WalkWorkingCopy<Layer>(
        books.cache, books.set, selection, "",
        [&](Layer& layer) {
          if (more) more = take(layer);
        },
        purgedFirst);
    return;
  }
  std::unique_ptr<CRowCursor> rows = books.set.Store().OpenRows(selection);
  for (; !rows->IsEOF(); rows->MoveNext()) {
    Layer layer;
    rows->Load(layer, Layer::Layout());
    if (!take(layer)) return;
  }
}

template <class Layer>
void ConsumeLayers(CRuleBooks& books, const std::string& compCode, const CRecordOutsRec& line,
                   CCurrentStockRec& stock) {
  // The purge goes with the walk's selection where that selects none of the
  // layers that it deletes: another company's than the mark of used up ones.
  const CBoundSql purge = UsedUpLayersPurge<Layer>();
  const bool purgedWithWalk = books.OnDataSource() && compCode != kUsedUp;
  if (!purgedWithWalk) books.set.Execute(purge);
  const double wanted = line.Qty;
  double reached = 0;
  const std::function<bool(Layer&)> take = [&](Layer& layer) {
    reached += layer.Qty;
    if (reached <= wanted) {
      layer.CompCode = kUsedUp;
      books.set.Save(layer);
      return true;
    }
    layer.Qty = reached - wanted;
    books.set.Save(layer);
    LayerMethod<Layer>::CurrentCost(stock) = layer.Cost;
    books.set.Save(stock);
    return false;
  };
  WalkLayers<Layer>(books, LayerSelection<Layer>(&compCode, line.WhCode, line.InvCode), take,
                    purgedWithWalk ? &purge : nullptr);
}

template <class Layer>
void CostByLayers(CRuleBooks& books, CSaleDispatchsRec& line) {
  PurgeUsedUpLayers<Layer>(books.set);
  const double wanted = line.Qty;
  double taken = 0;
  double value = 0;
  WalkLayers<Layer>(books, LayerSelection<Layer>(nullptr, line.WhCode, line.InvCode), [&](Layer& layer) {
    if (taken + layer.Qty < wanted) {
      value += layer.Cost * layer.Qty;
      taken += layer.Qty;
      return true;
    }
    value += (wanted - taken) * layer.Cost;
    if (wanted > 0) line.RefCost = value / wanted;
    return false;
  });
}

}  // namespace

void AddCostLayers(CAccountSetDb& set, const std::string& compCode, const CRecordInsRec& line,
                   CCurrentStockRec& stock) {
  AddLayer<CFIFOCostRec>(set, compCode, line, stock);
  AddLayer<CFILOCostRec>(set, compCode, line, stock);
}

void ConsumeCostLayers(CRuleBooks& books, const std::string& compCode, const CRecordOutsRec& line,
                       CCurrentStockRec& stock) {
  ConsumeLayers<CFIFOCostRec>(books, compCode, line, stock);
  ConsumeLayers<CFILOCostRec>(books, compCode, line, stock);
}

void DeleteCostLayers(CAccountSetDb& set, const std::string& receiptLineKey) {
  CFIFOCostRec fifo;
  fifo.IDKey = receiptLineKey;
  CFILOCostRec filo;
  filo.IDKey = receiptLineKey;
  set.DeleteRowsOfTables({{&fifo, &CFIFOCostRec::Layout()}, {&filo, &CFILOCostRec::Layout()}});
}

void CostDispatchLine(CRuleBooks& books, CSaleDispatchsRec& line) {
  if (line.Batch1 == "FIFO") CostByLayers<CFIFOCostRec>(books, line);
  if (line.Batch1 == "FILO") CostByLayers<CFILOCostRec>(books, line);
}
