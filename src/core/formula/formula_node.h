#pragma once
#include <cstdint>

#include "core/numbers/cplx.h"

// The data of the formula language: keyword entries, tokens of a parse in progress and the nodes
// of a formula tree. Codes are bytes of the rewritten formula text: characters, keyword codes
// (128 and above) and the internal codes below.
namespace tabulo {

using FmlaCode = uint16_t;

enum : FmlaCode {
  opEdge = 7,        // the absent neighbour before the first and after the last token
  opOperand = 35,    // a number, named constant or a group already reduced to a subtree
  opNeg = 146,       // unary minus
  opAbs2 = 190,      // ABS with two arguments
  opArg2 = 191,      // ARG with two arguments
  opLogBase = 215,   // LOG with two arguments, and LG
  opSumBody = 220,   // joins the body of a SUM or PROD with its index letter
  opSumRange = 221,  // joins the lower and the upper bound of a SUM or PROD
};

// Keyword codes the parser and the evaluator name.
enum : FmlaCode {
  kwArcTan = 128,
  kwTan = 129,
  kwCos = 130,
  kwExp = 131,
  kwFact = 132,
  kwInt = 133,
  kwSinh = 134,
  kwCosh = 135,
  kwTanh = 136,
  kwArcCos = 137,
  kwLn = 138,
  kwAbs = 139,
  kwArcSin = 140,
  kwSin = 142,
  kwSec = 143,
  kwCsc = 144,
  kwCot = 145,
  kwArg = 147,
  kwSgn = 148,
  kwFrac = 149,
  kwLog = 150,
  kwIter = 151,
  kwRoot = 152,
  kwMax = 153,
  kwMin = 154,
  kwSech = 155,
  kwCoth = 156,
  kwCsch = 157,
  kwPow = 158,
  kwBinom = 159,
  kwSum = 161,
  kwProd = 162,
  kwRand = 163,
  kwGamma = 169,
  kwCis = 170,
  kwRe = 171,
  kwIm = 172,
  kwConj = 173,
  kwNinf = 175,
  kwPinf = 176,
  kwChi = 177,
  kwJoinX = 180,
  kwJoinT = 181,
  kwJoinR = 182,
  kwJoinU = 183,
  kwFloor = 195,
  kwCeil = 196,
  kwMod = 208,
  kwGcd = 209,
  kwArgSinh = 210,
  kwArgCosh = 211,
  kwArgTanh = 212,
  kwArgCoth = 213,
  kwArcCot = 214,
  kwPi = 227,
  kwPhi = 232,
  kwSqrt = 251,
  kwDeg = 255,
  kwFactorial = 33,  // the "!" character
};

struct FmlaKeyword {
  char name[10] = {};  // upper case, at most 9 letters
  FmlaCode code = 0;
};

struct FmlaNode;

struct FmlaToken {
  TCplx value{};
  FmlaCode code = 0;
  uint16_t commas = 0;  // only on the name token of a function of two or more arguments
  FmlaNode* node = nullptr;
};

// Unary functions keep their argument in right; infix operators their operands in left and
// right; only the JOIN functions use third. A tree owns its nodes.
struct FmlaNode {
  FmlaCode code = 0;
  TCplx value{};      // the literal of an operand, else the result of the last evaluation
  int32_t count = 0;  // ITER's iteration count
  FmlaNode* left = nullptr;
  FmlaNode* right = nullptr;
  FmlaNode* third = nullptr;
};

inline bool IsLetterCode(FmlaCode c) {
  return c >= 64 && c <= 90;
}

// Releases node and every node below it, in constant stack space whatever the tree's depth.
void DeleteFmlaTree(FmlaNode* node);

}  // namespace tabulo
