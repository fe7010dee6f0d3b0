/*
 * Runs a copy of the note table's middle-pivot quicksort on item numbers 1..rows while an
 * adversary fixes each item's value only when a comparison needs it. The values fixed during that
 * sort become the rows' titles. Sorting those titles again then repeats the same bad pivot
 * choices.
 */
#include "sort_adversary.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace kavrix::bench {

namespace {
// Runs the quicksort's comparisons against values decided only when first compared ("gas"
// until then), always so that the pivot turns out to be among the smallest.
class Adversary {
  public:
    // Index 0 is unused. Every item starts as gas_ = n, which is above every solid value from 0 to
    // n-1.
    explicit Adversary(int n) : value_(size_t(n) + 1, n), gas_(n) {}

    void sort(std::vector<int>& a, int low, int high) {
        while (low < high) {
            const int pivot = a[size_t(middle(low + high))];
            int i = low, j = high;
            do {
                while (compare(a[size_t(i)], pivot) < 0) ++i;
                while (compare(pivot, a[size_t(j)]) < 0) --j;
                if (i <= j) std::swap(a[size_t(i++)], a[size_t(j--)]);
            } while (i <= j);
            // Recursing only into the smaller side and looping on the larger keeps the stack depth
            // logarithmic.
            if (j - low < high - i) {
                if (low < j) sort(a, low, j);
                low = i;
            } else {
                if (i < high) sort(a, i, high);
                high = j;
            }
        }
    }
    int value(int item) const { return value_[size_t(item)]; }

  private:
    static int middle(int sum) {
        const int q = sum / 2;
        // For example, a sum of 7 gives q = 3, which is odd, so the pivot is 4; a sum of 5 gives q
        // = 2, so the pivot is 2.
        return sum % 2 == 0 || q % 2 == 0 ? q : q + 1;
    }
    int compare(int x, int y) {
        if (value_[size_t(x)] == gas_ && value_[size_t(y)] == gas_)
            value_[size_t(x == candidate_ ? x : y)] = solid_++;
        if (value_[size_t(x)] == gas_)
            candidate_ = x;
        else if (value_[size_t(y)] == gas_)
            candidate_ = y;
        return value_[size_t(x)] - value_[size_t(y)];
    }
    std::vector<int> value_;
    int gas_;
    int solid_ = 0;
    int candidate_ = 0;
};
}  // namespace

NoteRows adversaryTable(int rows) {
    Adversary adversary(rows);
    std::vector<int> items(size_t(rows) + 1);
    for (int i = 1; i <= rows; ++i) items[size_t(i)] = i;
    adversary.sort(items, 1, rows);
    NoteRows table;
    for (int i = 1; i <= rows; ++i) {
        NoteRow r;
        r.Record = qint16(i + 1);
        // Zero-padding to six digits makes string order match numeric order for values below a
        // million.
        r.Title = QByteArray::number(adversary.value(i)).rightJustified(6, '0');
        table.rows.push_back(std::move(r));
    }
    return table;
}

}  // namespace kavrix::bench
