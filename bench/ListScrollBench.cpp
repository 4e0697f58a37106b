// What a long list costs in the UI kit's table view compared with a plain Qt list view.
//
// 10,000 rows of the kind the lists show (a picture, a title and a line under
// it, 60 points high) in a phone-sized window, scrolled from the top to the end
// three rows per painted frame:
//   Table     ui::TableView with reused cells from its data source;
//   PlainList QListView over a QStandardItemModel of the same rows (icon,
//             two-line text), uniform rows of the same height.
// At the end the program prints Table / PlainList (how many times longer the
// kit's table takes) and how many cells the table made: with reuse, about a
// screenful, however many rows went by.
//
//   cmake --preset bench && cmake --build --preset bench --target list_scroll_bench
//   build/bench/bench/list_scroll_bench   (offscreen unless QT_QPA_PLATFORM says otherwise)
#include "StartupEnvironment.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Image.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"
#include "table/TableViewDelegate.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include <cstdio>

namespace {

constexpr int kRows = 10'000;
constexpr int kRowHeight = 60;
constexpr int kStep = 3 * kRowHeight;
const QSize kWindow(320, 568);

int tableCellsMade = 0;

QImage picture(int row)
{
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromHsv(row * 37 % 360, 160, 220));
    return image;
}

QString title(int row) { return QStringLiteral("运单 %1").arg(612345678901LL + row); }
QString detail(int row) { return QStringLiteral("已签收 · 上海市浦东新区 %1 号").arg(row % 500); }

class Rows : public ui::TableViewDataSource, public ui::TableViewDelegate
{
public:
    Rows()
    {
        for (int i = 0; i < 16; ++i)
            m_pictures.append(ui::Image(picture(i)));
    }
    int numberOfRows(ui::TableView*, int) override { return kRows; }
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override
    {
        static const QString identifier = QStringLiteral("row");
        ui::TableViewCell* cell = table->dequeueReusableCell(identifier);
        if (!cell) {
            cell = new ui::TableViewCell(ui::TableViewCell::Style::Subtitle, identifier);
            ++tableCellsMade;
        }
        cell->textLabel()->setText(title(path.row));
        cell->detailTextLabel()->setText(detail(path.row));
        cell->imageView()->setImage(m_pictures[path.row % m_pictures.size()]);
        return cell;
    }
    int heightForRow(ui::TableView*, const ui::IndexPath&) override { return kRowHeight; }

private:
    QList<ui::Image> m_pictures;
};

class FixedHeight : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight};
    }
};

void Table(benchmark::State& state)
{
    Rows rows;
    ui::TableView table;
    table.resize(kWindow);
    table.setDataSource(&rows);
    table.setDelegate(&rows);
    table.setRowHeight(kRowHeight);
    table.show();
    table.reloadData();
    QApplication::processEvents();
    const int end = kRows * kRowHeight - kWindow.height();
    for (auto _ : state) {
        for (int y = 0; y <= end; y += kStep) {
            table.setContentOffset(QPointF(0, y));
            table.repaint();
        }
        state.PauseTiming();
        table.setContentOffset(QPointF(0, 0));
        table.repaint();
        state.ResumeTiming();
    }
    state.counters["cells_made"] = tableCellsMade;
}

void PlainList(benchmark::State& state)
{
    QStandardItemModel model;
    QList<QIcon> icons;
    for (int i = 0; i < 16; ++i)
        icons.append(QIcon(QPixmap::fromImage(picture(i))));
    for (int row = 0; row < kRows; ++row)
        model.appendRow(new QStandardItem(icons[row % icons.size()], title(row) + QLatin1Char('\n') + detail(row)));
    QListView list;
    list.resize(kWindow);
    list.setModel(&model);
    list.setItemDelegate(new FixedHeight(&list));
    list.setUniformItemSizes(true);
    list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list.setIconSize(QSize(40, 40));
    list.show();
    QApplication::processEvents();
    QScrollBar* bar = list.verticalScrollBar();
    for (auto _ : state) {
        for (int y = 0; y <= bar->maximum(); y += kStep) {
            bar->setValue(y);
            list.viewport()->repaint();
        }
        state.PauseTiming();
        bar->setValue(0);
        list.viewport()->repaint();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(Table)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(PlainList)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::StartupEnvironment::apply();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (const auto ratio = reporter.ratio("Table/iterations:3/real_time", "PlainList/iterations:3/real_time"))
        std::printf("%d rows scrolled end to end: table view / plain list view = %.2f; cells made by the table: %d\n",
                    kRows, *ratio, tableCellsMade);
    return 0;
}
