#include "core/matrix/calc/calc_parse.h"

#include <algorithm>
#include <iterator>
#include <new>

namespace tabulo {
namespace {

constexpr CalcCode kEdge = 0;  // "start" before the first token, "end" after the last

bool IsOperand(CalcCode c) {
  return c == kCalcNumber || IsCalcLetter(c);
}
// What may begin an operand: a number, a letter, "(" or a prefix code.
bool BeginsOperand(CalcCode c) {
  return IsOperand(c) || c == '(' || IsCalcPrefix(c);
}
// What may end an operand: a number, a letter or ")".
bool EndsOperand(CalcCode c) {
  return IsOperand(c) || c == ')';
}
// What may follow an operand: the end, ")" or an operator.
bool FollowsOperand(CalcCode c) {
  return c == kEdge || c == ')' || IsCalcOperator(c);
}
// What may stand before a prefixed operand: the start, an operator, "(" or the sign.
bool OpensOperand(CalcCode c) {
  return c == kEdge || IsCalcOperator(c) || c == '(' || c == kCalcSign;
}

bool Accepted(CalcCode p, CalcCode t, CalcCode n) {
  if (t == '(') {
    return (IsCalcPrefix(p) || IsCalcOperator(p) || p == '(' || p == kEdge) && BeginsOperand(n);
  }
  if (t == ')') return EndsOperand(p) && FollowsOperand(n);
  if (IsOperand(t)) return OpensOperand(p) && FollowsOperand(n);
  if (IsCalcOperator(t)) return EndsOperand(p) && BeginsOperand(n);
  if (t == kCalcSign && (EndsOperand(p) || OpensOperand(p)) && BeginsOperand(n) && p != ')') {
    return true;
  }
  if (IsCalcPrefix(t)) return OpensOperand(p) && n == '(';
  return false;
}

// Inserts the implicit products (3W, MN, 2(A+B), (A)(B), MN') and checks that every token may
// stand between its neighbours.
Status InsertProductsAndCheck(std::vector<TCalcToken>& tokens) {
  std::vector<TCalcToken> out;
  out.reserve(tokens.size() * 2);
  for (size_t i = 0; i < tokens.size(); ++i) {
    CalcCode t = tokens[i].code;
    out.push_back(std::move(tokens[i]));
    if (i + 1 < tokens.size() && EndsOperand(t) && BeginsOperand(tokens[i + 1].code)) {
      TCalcToken star;
      star.code = '*';
      out.push_back(std::move(star));
    }
  }
  for (size_t i = 0; i < out.size(); ++i) {
    CalcCode p = i > 0 ? out[i - 1].code : kEdge;
    CalcCode n = i + 1 < out.size() ? out[i + 1].code : kEdge;
    if (!Accepted(p, out[i].code, n)) return kInconsistent;
  }
  if (out.empty()) return kNothingToDo;
  tokens = std::move(out);
  return kOk;
}

// An element of a stretch being reduced: an operand (a token or an already combined subtree)
// or an operator still waiting for its operands.
struct Item {
  std::unique_ptr<TCalcNode> node;
  bool operand = false;
};
using Stretch = std::vector<Item>;

bool IsOperandAt(const Stretch& s, size_t i) {
  return i < s.size() && s[i].operand;
}
bool IsOperatorAt(const Stretch& s, size_t i, CalcCode a, CalcCode b) {
  return !s[i].operand && (s[i].node->type == a || s[i].node->type == b);
}

// A sign over a number negates the number; over anything else it becomes (-1) times it.
Item FoldSign(Item sign, Item operand, bool integer) {
  TCalcNode& x = *operand.node;
  if (x.type == kCalcNumber) {
    if (integer) {
      x.numerator.set_negative(!x.numerator.negative());
    } else {
      x.value = {x.value.re * -1, x.value.im * -1};
    }
    return operand;
  }
  auto minusOne = std::make_unique<TCalcNode>(kCalcNumber);
  if (integer) {
    BigFromInt(minusOne->numerator, -1);
  } else {
    minusOne->value = {-1, 0};
  }
  sign.node->type = '*';
  sign.node->left = std::move(minusOne);
  sign.node->right = std::move(operand.node);
  sign.operand = true;
  return sign;
}

// Level 1: the transpose code takes the operand after it, scanning left to right.
Status ReduceTransposes(Stretch& s) {
  Stretch out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (IsOperatorAt(s, i, kCalcTranspose, kCalcTranspose)) {
      if (!IsOperandAt(s, i + 1)) return kInconsistent;
      s[i].node->right = std::move(s[i + 1].node);
      s[i].operand = true;
      out.push_back(std::move(s[i]));
      ++i;
    } else {
      out.push_back(std::move(s[i]));
    }
  }
  s = std::move(out);
  return kOk;
}

// Level 2: sign and power together, scanning right to left, so both group to the right.
Status ReduceSignsAndPowers(Stretch& s, bool integer) {
  Stretch rev;
  rev.reserve(s.size());
  for (size_t k = s.size(); k-- > 0;) {
    if (IsOperatorAt(s, k, kCalcSign, kCalcSign)) {
      if (rev.empty() || !rev.back().operand) return kInconsistent;
      Item operand = std::move(rev.back());
      rev.pop_back();
      rev.push_back(FoldSign(std::move(s[k]), std::move(operand), integer));
    } else if (IsOperatorAt(s, k, '^', '^')) {
      if (rev.empty() || !rev.back().operand || k == 0 || !s[k - 1].operand) {
        return kInconsistent;
      }
      s[k].node->right = std::move(rev.back().node);
      rev.pop_back();
      s[k].node->left = std::move(s[k - 1].node);
      s[k].operand = true;
      rev.push_back(std::move(s[k]));
      --k;
    } else {
      rev.push_back(std::move(s[k]));
    }
  }
  std::reverse(rev.begin(), rev.end());
  s = std::move(rev);
  return kOk;
}

// Levels 3 to 5: the infix operators a and b combine both neighbours, scanning left to right,
// so they group to the left.
Status ReduceInfix(Stretch& s, CalcCode a, CalcCode b) {
  Stretch out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (IsOperatorAt(s, i, a, b)) {
      if (out.empty() || !out.back().operand || !IsOperandAt(s, i + 1)) return kInconsistent;
      s[i].node->left = std::move(out.back().node);
      out.pop_back();
      s[i].node->right = std::move(s[i + 1].node);
      s[i].operand = true;
      out.push_back(std::move(s[i]));
      ++i;
    } else {
      out.push_back(std::move(s[i]));
    }
  }
  s = std::move(out);
  return kOk;
}

// Reduces the items from `start` to the end into one operand, in place.
Status ReduceStretch(Stretch& items, size_t start, bool integer) {
  Stretch s(std::make_move_iterator(items.begin() + start), std::make_move_iterator(items.end()));
  items.resize(start);
  Status st = ReduceTransposes(s);
  if (st == kOk) st = ReduceSignsAndPowers(s, integer);
  if (st == kOk) st = ReduceInfix(s, '*', '/');
  if (st == kOk) st = ReduceInfix(s, '+', '-');
  if (st == kOk) st = ReduceInfix(s, kCalcJoin, kCalcJoin);
  if (st != kOk) return st;
  if (s.size() != 1 || !s[0].operand) return kInconsistent;
  items.push_back(std::move(s[0]));
  return kOk;
}

Item MakeItem(TCalcToken& token, bool integer) {
  Item item;
  item.node = std::make_unique<TCalcNode>(token.code);
  item.operand = IsOperand(token.code);
  if (token.code == kCalcNumber) {
    if (integer) {
      item.node->numerator = std::move(token.integer);
      item.node->denominator = std::move(token.denominator);
    } else {
      item.node->value = token.value;
    }
  }
  return item;
}

// Each group is reduced when its ")" arrives, so inner groups are always done first.
Status BuildTree(std::vector<TCalcToken>& tokens, bool integer, std::unique_ptr<TCalcNode>& tree) {
  Stretch items;
  std::vector<size_t> open;
  items.reserve(tokens.size());
  for (TCalcToken& token : tokens) {
    if (token.code == '(') {
      open.push_back(items.size());
    } else if (token.code == ')') {
      if (open.empty()) return kInconsistent;
      Status s = ReduceStretch(items, open.back(), integer);
      if (s != kOk) return s;
      open.pop_back();
    } else {
      items.push_back(MakeItem(token, integer));
    }
  }
  if (!open.empty()) return kInconsistent;
  Status s = ReduceStretch(items, 0, integer);
  if (s != kOk) return s;
  tree = std::move(items[0].node);
  return kOk;
}

// Implicit products and the syntax check, then the tree with precedence applied (prime; sign
// and power from the right; product and quotient; sum and difference; join) and signs folded.
Status BuildCalcTree(std::vector<TCalcToken>& tokens, bool integer,
                     std::unique_ptr<TCalcNode>& tree) {
  tree.reset();
  try {
    Status s = InsertProductsAndCheck(tokens);
    if (s == kOk) s = BuildTree(tokens, integer, tree);
    if (s != kOk) tree.reset();
    return s;
  } catch (const std::bad_alloc&) {
    tree.reset();
    return kNoMemory;
  }
}

}  // namespace

Status ParseCalc(std::string_view text, CalcNumbers numbers, std::unique_ptr<TCalcNode>& tree) {
  tree.reset();
  std::vector<TCalcToken> tokens;
  Status s = TokenizeCalc(text, numbers, tokens);
  if (s != kOk) return s;
  return BuildCalcTree(tokens, IsExact(numbers), tree);
}

Status ParseCalc(std::string_view text, bool integer, std::unique_ptr<TCalcNode>& tree) {
  return ParseCalc(text, integer ? CalcNumbers::kInteger : CalcNumbers::kReal, tree);
}

}  // namespace tabulo
