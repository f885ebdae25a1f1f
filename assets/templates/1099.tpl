# The fields of the 1099 contractor form, numbered in the order of entry.
form Form.004
# page number column row width align kind format
# ContractorId
1 1 3 9 12 L S N
# ContractorName
1 2 3 11 30 L S A
# ContractorStreet
1 3 3 13 30 L S A
# ContractorCity
1 4 3 15 20 L S A
# ContractorState
1 5 24 15 2 L S U
# ContractorZip
1 6 27 15 5 L S N
# Rents
1 7 46 3 10 R R 2
# Royalties
1 8 46 5 10 R R 2
# PrizesAwards
1 9 46 7 10 R R 2
# FederalIncomeTaxWithheld
1 10 46 9 10 R R 2
# FishingBoatProceeds
1 11 69 9 10 R R 2
# MedicalHealthPayments
1 12 46 11 10 R R 2
# NonemployeeCompensation
1 13 69 11 10 R R 2
# SubstitutePayments
1 14 46 13 10 R R 2
# DirectSales
1 15 76 13 1 L S U
# CropInsuranceProceeds
1 16 46 15 10 R R 2
# StateIncomeTaxWithheld
1 17 69 15 10 R R 2
