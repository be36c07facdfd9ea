// Which key fills which field of a row.
#pragma once

#include "config/rows.h"
#include "core/fields.h"

// Every row type that LoadConfig reads needs an overload here, because JsonToData passes the bare
// name RowFields and leaves the choice to the row type. Base_arena and Base_mon have none, as no
// file is loaded into them.
void RowFields(Base_goods& row, FieldVisitor& visit);
void RowFields(Base_crateLv& row, FieldVisitor& visit);
void RowFields(Base_star& row, FieldVisitor& visit);
void RowFields(Base_task& row, FieldVisitor& visit);
// Also covers the attributes that Base_ring inherits from BasePro.
void RowFields(Base_ring& row, FieldVisitor& visit);
void RowFields(Base_zw_boss& row, FieldVisitor& visit);
void RowFields(Base_pet& row, FieldVisitor& visit);
void RowFields(Base_petStar& row, FieldVisitor& visit);
void RowFields(Base_farm& row, FieldVisitor& visit);
void RowFields(Base_pet_boss& row, FieldVisitor& visit);
void RowFields(Base_gift& row, FieldVisitor& visit);
void RowFields(Base_equip_skill& row, FieldVisitor& visit);
void RowFields(Base_xh_boss& row, FieldVisitor& visit);
void RowFields(Base_travel& row, FieldVisitor& visit);
void RowFields(Base_travel2& row, FieldVisitor& visit);
void RowFields(Base_onlineGift& row, FieldVisitor& visit);
